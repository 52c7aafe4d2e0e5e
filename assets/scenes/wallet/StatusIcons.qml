import QtQuick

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
        border.color: "#30ffffff"
        Text {
            id: glyphText
            anchors.centerIn: parent
            font.pixelSize: parent.width * 0.5
            font.bold: true
            color: "#ffffff"
        }
    }
    // The colour of the status text beside the badge: green when done, red when refused,
    // lavender while it waits.
    readonly property color tone: good.visible ? Theme.green
        : (bad.visible ? Theme.red : (waiting.visible ? "#b9c1f7" : Theme.text))
    Badge { id: waiting; color: Theme.pending; glyph: "\u231B" }
    Badge { id: second; color: review ? "#d9434b" : "#1eb43c"; glyph: review ? "\u2715" : "\u2713" }
    Badge { id: third; color: review ? "#1eb43c" : "#d9434b"; glyph: review ? "\u2713" : "\u2715" }
    readonly property Item good: review ? third : second
    readonly property Item bad: review ? second : third
}
