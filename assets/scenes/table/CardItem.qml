import QtQuick
import "../../theme"

// One card: a soft shadow, the face or back from the card atlas ("img") and the wild badge
// ("wild") in the corner that stays visible when cards overlap, and the practice hint's ring
// ("hint") round the card to throw.
Item {
    id: card
    width: 100
    height: 140
    // The badge in the top-right corner, turned upright: for the joker card lying on its side
    // under the deck (a quarter turn counter-clockwise), whose bottom-left corner the deck
    // covers.
    property bool wildOnTop: false

    Rectangle {
        x: 3
        y: 5
        width: parent.width
        height: parent.height
        radius: 9
        color: "#55000000"
    }
    Image {
        objectName: "img"
        anchors.fill: parent
        smooth: true
        mipmap: true
    }
    Rectangle {
        objectName: "hint"
        visible: false
        x: -5
        y: -5
        width: parent.width + 10
        height: parent.height + 10
        radius: 13
        color: "transparent"
        border.color: Theme.hintRing
        border.width: 5
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -18
            width: 30
            height: 30
            radius: 15
            color: Theme.hintRing
            Text {
                anchors.centerIn: parent
                text: "\u2193"
                font.pixelSize: 22
                font.bold: true
                color: Theme.panelDeep
            }
        }
    }
    Rectangle {
        objectName: "wild"
        visible: false
        x: card.wildOnTop ? parent.width - 40 : 6
        y: card.wildOnTop ? 6 : parent.height - 40
        rotation: card.wildOnTop ? 90 : 0
        width: 34
        height: 34
        radius: 17
        color: Theme.gold
        border.color: Theme.goldMarkRim
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: "J"
            font.pixelSize: 20
            font.bold: true
            color: "#7a1b1b"
        }
    }
}
