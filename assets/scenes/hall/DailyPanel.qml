import QtQuick
import "../../theme"

// The seven-day bonus calendar: the day nodes "items/mask/content/<n>", each with its label
// "day", its coins "count", the collected marks "tag" and "mask" and the claim button "Button".
HallPage {
    titleId: "text_daily_title"
    cardWidth: 1120
    cardHeight: 470

    component Day: Item {
        width: 142
        height: 300
        Rectangle {
            anchors.fill: parent
            radius: 18
            border.color: Theme.gold
            border.width: 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#2a9a6a" }
                GradientStop { position: 1.0; color: "#0d4a33" }
            }
        }
        Text {
            objectName: "day"
            y: 12
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 24
            font.bold: true
            color: Theme.text
        }
        Image {
            x: (parent.width - 84) / 2
            y: 56
            width: 84
            height: 84
            source: "image://common/coin"
            sourceSize: Qt.size(84, 84)
        }
        Text {
            objectName: "count"
            y: 150
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 30
            font.bold: true
            color: Theme.gold
        }
        Rectangle {
            objectName: "mask"
            anchors.fill: parent
            radius: 18
            color: Theme.veil
            visible: false
        }
        Rectangle {
            objectName: "tag"
            x: (parent.width - width) / 2
            y: 70
            width: 64
            height: 64
            radius: 32
            color: Theme.markGreen
            border.color: Theme.badgeRim
            border.width: 3
            visible: false
            Text {
                anchors.centerIn: parent
                text: "\u2714"
                font.pixelSize: 34
                color: Theme.text
            }
        }
        LabelButton {
            objectName: "Button"
            x: 8
            y: 222
            width: 126
            height: 58
            picture: "button_blue"
            labelSize: 18
        }
    }

    Text {
        property string textId: "text_daily_hint"
        y: 50
        width: 1120
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 22
        color: Theme.paleText
    }
    Item {
        objectName: "items"
        x: 30
        y: 110
        width: 1060
        height: 320
        Item {
            objectName: "mask"
            anchors.fill: parent
            clip: true
            Row {
                objectName: "content"
                y: 10
                spacing: 11
                Day { objectName: "1" }
                Day { objectName: "2" }
                Day { objectName: "3" }
                Day { objectName: "4" }
                Day { objectName: "5" }
                Day { objectName: "6" }
                Day { objectName: "7" }
            }
        }
    }
}
