import QtQuick
import "../theme"

// A rounded input well around a text field, with a localized hint shown while it is empty.
Rectangle {
    property alias hintId: hintText.textId
    property bool showHint: true
    height: 68
    radius: 16
    color: Theme.ink
    border.color: Theme.line
    border.width: 2
    Text {
        id: hintText
        property string textId
        visible: parent.showHint
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 40
        elide: Text.ElideRight
        font.pixelSize: 24
        color: "#7fae97"
    }
}
