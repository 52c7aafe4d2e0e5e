import QtQuick
import "../../ui"
import "../../theme"

// A field that opens a picker below it: its text "Text", a hint while it is empty and a drop
// arrow.
Rectangle {
    property alias textColor: valueText.color
    width: 220
    height: 56
    radius: 14
    color: Theme.walletField
    border.color: Theme.walletLine
    border.width: 2
    Text {
        objectName: "Text"
        id: valueText
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: valueInk.offset
        width: parent.width - 56
        elide: Text.ElideRight
        font.pixelSize: 22
        color: Theme.text
        InkOffset {
            id: valueInk
            target: valueText
        }
    }
    // shown while nothing has been chosen
    Text {
        property string textId: "text_drop_choose"
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        visible: valueText.text === ""
        font.pixelSize: 22
        color: Theme.walletFaint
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
