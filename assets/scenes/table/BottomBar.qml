import QtQuick
import "../../theme"

// The table's bottom bar "menu_btm": the clock and network ("left"), the player's own seat
// ("mid": picture, turn ring, name, points, balance, the hand's score) and the action
// buttons ("right").
Item {
    objectName: "menu_btm"
    x: 0
    y: 720 - 58
    width: 1280
    height: 58
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#d0081a12" }
            GradientStop { position: 1.0; color: "#f0040d09" }
        }
        Rectangle {
            width: parent.width
            height: 2
            color: "#60f5c542"
        }
    }
    Item {
        objectName: "left"
        x: 8
        y: 6
        width: 120
        height: 46
        Image {
            objectName: "icon_net"
            x: 0
            y: 2
            width: 24
            height: 20
        }
        Text {
            objectName: "text_latency"
            x: 30
            y: 2
            font.pixelSize: 15
            color: "#a8e0c0"
        }
        Text {
            objectName: "text_time"
            x: 0
            y: 25
            font.pixelSize: 16
            color: Theme.text
        }
    }
    Item {
        objectName: "mid"
        x: 128
        y: 0
        width: 390
        height: 58
        Item {
            objectName: "empty"
            width: 390
            height: 58
            opacity: 0
            Text { objectName: "text_label"; property string textId: "text_empty" }
        }
        Item {
            objectName: "avat"
            width: 390
            height: 58
            Item {
                objectName: "view_head"
                x: 12
                y: 3
                width: 52
                height: 52
                Rectangle {
                    anchors.fill: parent
                    radius: 26
                    color: "#1b3b2e"
                    border.color: Theme.gold
                    border.width: 3
                }
                Item {
                    objectName: "mask"
                    x: 4
                    y: 4
                    width: 44
                    height: 44
                    Image {
                        objectName: "img"
                        anchors.fill: parent
                        sourceSize: Qt.size(96, 96)
                    }
                }
            }
            Item {
                objectName: "view_cd"
                x: 4
                y: -5
                width: 68
                height: 68
                visible: false
                CountdownRing { objectName: "prog_cd"; anchors.fill: parent }
                // The seconds in a badge left of the ring, inside the bar: above it they
                // would cover the hand's marks and the name.
                Rectangle {
                    x: -32
                    y: 17
                    width: 36
                    height: 34
                    radius: 17
                    color: Theme.tablePill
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
                objectName: "icon_offline"
                x: 0
                y: -20
                width: 24
                height: 24
                radius: 12
                color: Theme.offlineDot
                visible: false
            }
            // Above the dropped stamp, as on the other seats: the dealer is still the dealer.
            Rectangle {
                objectName: "icon_deal"
                x: 50
                y: 30
                z: 1
                width: 28
                height: 28
                radius: 14
                color: Theme.gold
                border.color: Theme.goldMarkRim
                border.width: 2
                visible: false
                Text { objectName: "mark"; anchors.centerIn: parent; font.pixelSize: 16; font.bold: true; color: "#5a3000" }
            }
            Text {
                id: meName
                objectName: "text_name"
                x: 88
                y: 4
                width: 150
                elide: Text.ElideRight
                font.pixelSize: 19
                font.bold: true
                color: Theme.text
            }
            // Under the name: the balance at Points tables; the series' points or chips at
            // Pool and Deals tables, with the balance beside them.
            Item {
                id: mePts
                objectName: "view_pts"
                x: 88
                y: 30
                width: mePtsText.implicitWidth
                height: 24
                visible: false
                Text { id: mePtsText; objectName: "text_pts"; font.pixelSize: 17; font.bold: true; color: Theme.gold }
            }
            // Dropped or out: a stamp over the avatar, as on the other seats.
            Item {
                objectName: "view_status"
                x: 0
                y: 4
                width: 76
                height: 50
                visible: false
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: "#d8a23030"
                    border.color: Theme.stampRim
                    border.width: 2
                }
                Text {
                    objectName: "text_status"
                    anchors.centerIn: parent
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 0.9
                    font.pixelSize: 14
                    font.bold: true
                    color: Theme.text
                }
            }
        }
        Item {
            objectName: "label_balance"
            x: mePts.visible ? 88 + mePts.width + 12 : 88
            y: 30
            width: 140
            height: 24
            visible: false
            Text {
                objectName: "text_value"
                font.pixelSize: 17
                font.bold: true
                color: Theme.gold
            }
        }
        Rectangle {
            objectName: "label_score"
            x: 240
            y: 10
            width: 140
            height: 38
            radius: 12
            // No frame before the hand is dealt and scored.
            color: scoreValue.text.length > 0 ? Theme.goldTint : "transparent"
            border.color: Theme.gold
            border.width: scoreValue.text.length > 0 ? 1 : 0
            Text {
                id: scoreValue
                objectName: "text_value"
                anchors.centerIn: parent
                font.pixelSize: 20
                font.bold: true
                color: Theme.text
            }
        }
    }
    // Fixed places, right to left: a button that hides leaves its place empty, and no
    // layout pass has to run before a tap finds the right button.
    Item {
        objectName: "right"
        x: 1280 - 8 - (6 * 112 + 5 * 8)
        y: 4
        width: 6 * 112 + 5 * 8
        height: 50
        TableButton { objectName: "btn_drop"; x: 5 * 120; textId: "text_drop_up"; colorTop: Theme.redButtonTop; colorBottom: Theme.redButtonLow }
        TableButton { objectName: "btn_finish"; x: 4 * 120; textId: "text_table_finish"; colorTop: Theme.gold; colorBottom: Theme.goldButtonLow }
        TableButton { objectName: "btn_discard"; x: 3 * 120; textId: "text_table_discard"; colorTop: Theme.blueButtonTop; colorBottom: Theme.blueButtonLow }
        TableButton { objectName: "btn_group"; x: 2 * 120; textId: "text_table_group" }
        TableButton { objectName: "btn_sort"; x: 1 * 120; textId: "text_table_sort"; visible: false }
        TableButton { objectName: "btn_best"; x: 0; textId: "text_table_best"; visible: false; colorTop: "#8e5bd6"; colorBottom: "#5a2f99" }
    }
}
