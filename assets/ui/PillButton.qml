import QtQuick
import "../theme"

// A round-ended button of the top bar: a glyph and a label.
Rectangle {
    property alias glyph: glyphText.text
    property alias labelId: pillLabel.textId
    width: pillRow.implicitWidth + 40
    height: 56
    radius: 28
    color: Theme.pillGreen
    border.color: Theme.gold
    border.width: 2
    Row {
        id: pillRow
        anchors.centerIn: parent
        spacing: 10
        Text {
            id: glyphText
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: glyphInk.offset
            font.pixelSize: 24
            font.bold: true
            color: Theme.gold
            InkOffset {
                id: glyphInk
                target: glyphText
            }
        }
        Text {
            id: pillLabel
            property string textId
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: ink.offset
            font.pixelSize: 22
            color: Theme.text
            InkOffset {
                id: ink
                target: pillLabel
            }
        }
    }
}
