import QtQuick

// A rounded input well around a text field, with a localized hint shown while it is empty.
Rectangle {
    property alias hintId: hintText.textId
    property bool showHint: true
    height: 68
    radius: 16
    color: "#0a2a1e"
    border.color: "#3f9a72"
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
