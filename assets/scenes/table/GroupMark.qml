import QtQuick

// The mark behind one group of the hand: a coloured plate (its colour says how the group
// counts), the label strip "text_code" under the cards, the arrows that swap the group with its
// neighbours and "btn_add" that moves the selected card into it.
Rectangle {
    width: 140
    height: 196
    radius: 14
    opacity: 0.92
    border.color: "#40ffffff"
    border.width: 2

    Text {
        objectName: "text_code"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 30
        font.pixelSize: 18
        font.bold: true
        color: "#ffffff"
        style: Text.Outline
        styleColor: "#50000000"
    }
    Rectangle {
        objectName: "btn_left"
        x: 2
        y: parent.height - 32
        width: 30
        height: 30
        radius: 15
        color: "#30000000"
        Text {
            anchors.centerIn: parent
            text: "\u25C0"
            font.pixelSize: 16
            color: "#ffffff"
        }
    }
    Rectangle {
        objectName: "btn_right"
        x: parent.width - 32
        y: parent.height - 32
        width: 30
        height: 30
        radius: 15
        color: "#30000000"
        Text {
            anchors.centerIn: parent
            text: "\u25B6"
            font.pixelSize: 16
            color: "#ffffff"
        }
    }
    Rectangle {
        objectName: "btn_add"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -44
        width: 64
        height: 38
        radius: 12
        border.color: "#ffffff"
        border.width: 2
        visible: false
        Text {
            anchors.centerIn: parent
            text: "+"
            font.pixelSize: 28
            font.bold: true
            color: "#ffffff"
        }
    }
}
