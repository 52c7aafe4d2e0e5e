import QtQuick
import "../../ui"

// A button's label, centred on its ink (see InkOffset).
Text {
    id: label
    property string textId
    anchors.centerIn: parent
    anchors.verticalCenterOffset: ink.offset
    horizontalAlignment: Text.AlignHCenter
    elide: Text.ElideRight
    font.bold: true
    InkOffset {
        id: ink
        target: label
    }
}
