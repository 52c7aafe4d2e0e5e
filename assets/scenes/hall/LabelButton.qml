import QtQuick
import "../../ui"
import "../../theme"

// A picture button ("image://common/NAME") with a label "Text", set by key or by the controller.
Image {
    property alias labelId: label.textId
    property alias labelSize: label.font.pixelSize
    property color labelColor: Theme.text
    property string picture: "btn_green"
    source: "image://common/" + picture
    sourceSize: Qt.size(width, height)
    opacity: enabled ? 1 : 0.5
    Text {
        id: label
        objectName: "Text"
        property string textId
        anchors.centerIn: parent
        anchors.verticalCenterOffset: ink.offset
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        // A long label shrinks to fit before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        elide: Text.ElideRight
        font.pixelSize: 24
        font.bold: true
        color: parent.labelColor
        style: Text.Raised
        styleColor: Theme.shade
        InkOffset {
            id: ink
            target: label
        }
    }
}
