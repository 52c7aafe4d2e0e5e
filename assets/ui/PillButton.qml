import QtQuick

// A round-ended button of the top bar: a glyph and a label.
Rectangle {
    property alias glyph: glyphText.text
    property alias labelId: pillLabel.textId
    width: pillRow.implicitWidth + 40
    height: 56
    radius: 28
    color: "#16664a"
    border.color: "#f5c542"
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
            color: "#f5c542"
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
            color: "#ffffff"
            InkOffset {
                id: ink
                target: pillLabel
            }
        }
    }
}
