import QtQuick

// A field that opens a picker below it: its text "Text" and a drop arrow.
Rectangle {
    property alias textColor: valueText.color
    width: 220
    height: 56
    radius: 14
    color: "#0a2130"
    border.color: Theme.line
    border.width: 2
    Text {
        objectName: "Text"
        id: valueText
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 56
        elide: Text.ElideRight
        font.pixelSize: 22
        color: Theme.text
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: "\u25BE"
        font.pixelSize: 24
        color: Theme.gold
    }
}
