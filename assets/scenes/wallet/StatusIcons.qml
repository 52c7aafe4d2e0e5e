import QtQuick
import "../../theme"

// Three status badges, of which the page shows one. Orders: pending, successful, failed.
// With `review` set (KYC documents): under review, rejected, verified.
Item {
    property bool review: false
    objectName: "status"
    width: 120
    height: 120
    component Badge: Rectangle {
        property alias glyph: glyphText.text
        anchors.fill: parent
        radius: width / 2
        visible: false
        border.width: 4
        border.color: Theme.hairline
        Text {
            id: glyphText
            anchors.centerIn: parent
            font.pixelSize: parent.width * 0.5
            font.bold: true
            color: Theme.text
        }
    }
    // The colour of the status text beside the badge: green when done, red when refused,
    // lavender while it waits.
    readonly property color tone: good.visible ? Theme.positive
        : (bad.visible ? Theme.negative : (waiting.visible ? "#b9c1f7" : Theme.text))
    Badge { id: waiting; color: Theme.pending; glyph: "\u231B" }
    Badge { id: second; color: review ? Theme.badgeFailed : Theme.badgeDone; glyph: review ? "\u2715" : "\u2713" }
    Badge { id: third; color: review ? Theme.badgeDone : Theme.badgeFailed; glyph: review ? "\u2713" : "\u2715" }
    readonly property Item good: review ? third : second
    readonly property Item bad: review ? second : third
}
