import QtQuick
import "../theme"

// A large picture button with a centred label.
Image {
    property alias labelId: caption.textId
    property color labelColor: Theme.goldInkSoft
    property alias labelSize: caption.font.pixelSize
    sourceSize: Qt.size(width, height)
    opacity: enabled ? 1 : 0.45
    Text {
        id: caption
        property string textId
        anchors.centerIn: parent
        anchors.verticalCenterOffset: ink.offset
        width: parent.width - 24
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.pixelSize: 30
        font.bold: true
        color: parent.labelColor
        InkOffset {
            id: ink
            target: caption
        }
    }
}
