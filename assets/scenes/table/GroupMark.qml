import QtQuick
import "../../theme"

// The mark behind one group of the hand: a coloured plate (its colour says how the group
// counts), the label strip "text_code" under the cards, the arrows that swap the group with its
// neighbours and "btn_add" that moves the selected card into it.
Rectangle {
    width: 140
    height: 196
    radius: 14
    opacity: 0.92
    border.color: Theme.sheen
    border.width: 2

    Text {
        objectName: "text_code"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 30
        font.pixelSize: 18
        font.bold: true
        color: Theme.text
        style: Text.Outline
        styleColor: Theme.shadeMid
    }
    Rectangle {
        objectName: "btn_left"
        x: 2
        y: parent.height - 32
        width: 30
        height: 30
        radius: 15
        color: Theme.insetLight
        Text {
            anchors.centerIn: parent
            text: "\u25C0"
            font.pixelSize: 16
            color: Theme.text
        }
    }
    Rectangle {
        objectName: "btn_right"
        x: parent.width - 32
        y: parent.height - 32
        width: 30
        height: 30
        radius: 15
        color: Theme.insetLight
        Text {
            anchors.centerIn: parent
            text: "\u25B6"
            font.pixelSize: 16
            color: Theme.text
        }
    }
    Rectangle {
        objectName: "btn_add"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -44
        width: 64
        height: 38
        radius: 12
        border.color: Theme.badgeRim
        border.width: 2
        visible: false
        Text {
            anchors.centerIn: parent
            text: "+"
            font.pixelSize: 28
            font.bold: true
            color: Theme.text
        }
    }
}
