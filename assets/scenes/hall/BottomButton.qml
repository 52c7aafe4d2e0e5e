import QtQuick
import "../../theme"

// A button of the lobby's bottom bar: a glyph over a label, with a red mark "red".
Item {
    property alias glyph: icon.text
    property alias labelId: label.textId
    property alias dot: red
    width: 170
    height: 76
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "#2a000000"
        border.color: Theme.goldOutline
        border.width: 2
    }
    Text {
        id: icon
        y: 4
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 34
        color: Theme.gold
    }
    Text {
        id: label
        property string textId
        y: 46
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.pixelSize: 19
        font.bold: true
        color: Theme.text
    }
    RedDot {
        id: red
        objectName: "red"
        x: parent.width - 40
        y: 6
    }
}
