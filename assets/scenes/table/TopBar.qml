import QtQuick
import "../../theme"

// The table's top bar "menu_top": the leave and add-cash buttons ("left"), the room panel
// ("mid": room, name, entry fee, prize and its ranks), the series' score sheet button and the
// settings button ("right").
Item {
    objectName: "menu_top"
    x: 0
    y: 0
    width: 1280
    height: 64
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.tableBar }
            GradientStop { position: 1.0; color: "#00081a12" }
        }
    }
    Row {
        objectName: "left"
        x: 14
        y: 8
        spacing: 10
        TableButton {
            objectName: "btn_leave"
            width: 108
            height: 46
            textId: "text_table_leave"
            colorTop: Theme.redButtonTop
            colorBottom: Theme.redButtonLow
        }
        TableButton {
            objectName: "addcash"
            width: 150
            height: 46
            textId: "text_table_add_cash"
            colorTop: Theme.gold
            colorBottom: Theme.goldButtonLow
        }
    }
    Rectangle {
        objectName: "mid"
        x: 640 - 230
        y: 4
        width: 460
        height: 56
        radius: 16
        color: Theme.tablePanel
        border.color: "#806fb08f"
        border.width: 1
        Text {
            objectName: "text_room_id"
            x: 14
            y: 4
            Text {
                objectName: "Text"
                font.pixelSize: 14
                color: Theme.tableCaption
            }
        }
        Text {
            objectName: "text_name"
            x: 14
            y: 24
            Text {
                objectName: "Text"
                font.pixelSize: 21
                font.bold: true
                color: Theme.text
            }
        }
        Item {
            objectName: "label_fee"
            x: 230
            y: 6
            width: 100
            height: 44
            Text {
                objectName: "text_title"
                y: 0
                property string textId: "text_entry_fee"
                text: "Entry Fee"
                font.pixelSize: 13
                font.capitalization: Font.AllUppercase
                color: Theme.tableCaption
            }
            Text {
                objectName: "text_value"
                y: 18
                font.pixelSize: 20
                font.bold: true
                color: Theme.gold
            }
        }
        Rectangle {
            objectName: "prize"
            x: 340
            y: 6
            width: 110
            height: 44
            radius: 10
            color: Theme.goldTint
            visible: false
            Text {
                objectName: "text_value"
                anchors.centerIn: parent
                font.pixelSize: 20
                font.bold: true
                color: Theme.gold
            }
            Text {
                objectName: "icon_more"
                x: parent.width - 16
                y: 12
                text: "\u25BE"
                font.pixelSize: 16
                color: Theme.gold
            }
            Rectangle {
                objectName: "rank"
                y: 50
                width: 110
                height: 62
                radius: 10
                color: Theme.tableBar
                visible: false
                Column {
                    anchors.centerIn: parent
                    Text { objectName: "text_no_1"; font.pixelSize: 17; color: Theme.text }
                    Text { objectName: "text_no_2"; font.pixelSize: 17; color: Theme.text }
                }
            }
        }
    }
    // The series' score sheet (Pool and Deals tables only).
    Rectangle {
        objectName: "btn_score"
        x: 1280 - 132
        y: 6
        width: 52
        height: 52
        radius: 26
        color: Theme.pillGreen
        border.color: Theme.gold
        border.width: 2
        visible: false
        Rectangle {
            anchors.centerIn: parent
            width: 22
            height: 26
            radius: 3
            color: Theme.gold
            Column {
                anchors.centerIn: parent
                spacing: 4
                Repeater {
                    model: 3
                    Rectangle { width: 14; height: 3; radius: 1; color: Theme.pillGreen }
                }
            }
        }
    }
    Item {
        objectName: "right"
        x: 1280 - 70
        y: 6
        width: 56
        height: 52
        Rectangle {
            objectName: "btn_setting"
            width: 52
            height: 52
            radius: 26
            color: Theme.pillGreen
            border.color: Theme.gold
            border.width: 2
            Text {
                anchors.centerIn: parent
                text: "\u2630"
                font.pixelSize: 26
                color: Theme.gold
            }
        }
    }
}
