import QtQuick

// A one-line label centred in its parent on its ink (see InkOffset), as a button's label: a
// Hindi label centred on its line would ride a few pixels high.
Text {
    id: label
    property string textId
    anchors.centerIn: parent
    anchors.verticalCenterOffset: ink.offset
    InkOffset {
        id: ink
        target: label
    }
}
