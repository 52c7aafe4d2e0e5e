import QtQuick
import "../../theme"

// The occupied face of a seat ("avat"): the framed picture with the turn ring and seconds,
// the short name, the points or balance label, the status label, the offline and dealer marks.
Item {
    width: 130
    height: 150

    Rectangle {
        objectName: "glow_turn"
        x: 17
        y: -8
        width: 96
        height: 96
        radius: 48
        color: "#00000000"
        border.color: "#60f5c542"
        border.width: 4
        visible: false
    }
    Item {
        objectName: "view_head"
        x: 25
        y: 0
        width: 80
        height: 80
        Rectangle {
            anchors.fill: parent
            radius: 40
            color: "#1b3b2e"
            border.color: Theme.gold
            border.width: 3
        }
        Item {
            objectName: "mask"
            x: 5
            y: 5
            width: 70
            height: 70
            clip: true
            Image {
                objectName: "img"
                anchors.fill: parent
                sourceSize: Qt.size(140, 140)
            }
        }
    }
    Item {
        objectName: "view_cd"
        x: 15
        y: -10
        width: 100
        height: 100
        visible: false
        CountdownRing {
            objectName: "prog_cd"
            anchors.fill: parent
        }
        Rectangle {
            x: 70
            y: 0
            width: 34
            height: 34
            radius: 17
            color: "#d0101c18"
            border.color: Theme.gold
            border.width: 2
            Text {
                objectName: "text_cd"
                anchors.centerIn: parent
                font.pixelSize: 17
                font.bold: true
                color: Theme.text
            }
        }
    }
    Rectangle {
        x: 0
        y: 84
        width: 130
        height: 30
        radius: 10
        color: "#cc0b2a1e"
        border.color: "#5fb58a"
        border.width: 1
        Text {
            objectName: "text_name"
            anchors.centerIn: parent
            width: 122
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 18
            font.bold: true
            color: Theme.text
        }
    }
    Item {
        objectName: "view_pts"
        x: 0
        y: 116
        width: 130
        height: 26
        visible: false
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "#aa000000"
        }
        Text {
            objectName: "text_pts"
            anchors.centerIn: parent
            font.pixelSize: 16
            font.bold: true
            color: Theme.gold
        }
    }
    Item {
        objectName: "view_status"
        x: 15
        y: 10
        width: 100
        height: 60
        visible: false
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "#d0a23030"
            border.color: Theme.stampRim
            border.width: 2
        }
        Text {
            objectName: "text_status"
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 17
            font.bold: true
            color: Theme.text
        }
    }
    Rectangle {
        objectName: "icon_offline"
        x: 2
        y: 2
        width: 30
        height: 30
        radius: 15
        color: Theme.offlineDot
        border.color: Theme.badgeRim
        border.width: 2
        visible: false
        Text {
            anchors.centerIn: parent
            text: "!"
            font.pixelSize: 20
            font.bold: true
            color: Theme.text
        }
    }
    Rectangle {
        objectName: "icon_deal"
        x: 96
        y: 50
        width: 32
        height: 32
        radius: 16
        color: Theme.gold
        border.color: Theme.goldMarkRim
        border.width: 2
        visible: false
        Text {
            objectName: "mark"
            anchors.centerIn: parent
            font.pixelSize: 18
            font.bold: true
            color: "#5a3000"
        }
    }
}
