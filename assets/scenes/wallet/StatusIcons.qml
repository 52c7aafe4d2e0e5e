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
    Badge { color: Theme.pending; glyph: "\u231B" }
    Badge { color: review ? "#d9434b" : "#1eb43c"; glyph: review ? "\u2715" : "\u2713" }
    Badge { color: review ? "#1eb43c" : "#d9434b"; glyph: review ? "\u2713" : "\u2715" }
}
