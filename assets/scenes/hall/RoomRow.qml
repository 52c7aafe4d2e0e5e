import QtQuick
import "../../theme"

// One row of the room list: its background "Image", the variant "column_1", the table size
// "column_2" ("number2" or "number6"), the amounts "column_3" and "column_4", the players
// online "column_5/number" and the buttons "btns/btn_play", "btns/btn_rePlay", "btns/btn_addCash".
Item {
    id: row
    property var columns: []
    width: 1240
    height: 76

    Image {
        objectName: "Image"
        anchors.fill: parent
        source: "image://common/list_bg1"
        sourceSize: Qt.size(1240, 76)
    }
    Text {
        objectName: "column_1"
        x: row.columns[0][0] - 8
        width: row.columns[0][1]
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font.pixelSize: 26
        font.bold: true
        color: Theme.text
    }
    Item {
        objectName: "column_2"
        x: row.columns[1][0] - 8
        width: row.columns[1][1]
        height: parent.height
        Image {
            objectName: "number2"
            anchors.centerIn: parent
            width: 120
            height: 44
            source: "image://common/seats_2"
            sourceSize: Qt.size(120, 44)
        }
        Image {
            objectName: "number6"
            anchors.centerIn: parent
            width: 120
            height: 44
            source: "image://common/seats_6"
            sourceSize: Qt.size(120, 44)
            visible: false
        }
    }
    Text {
        objectName: "column_3"
        x: row.columns[2][0] - 8
        width: row.columns[2][1]
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 26
        font.bold: true
        color: Theme.amountText
    }
    Text {
        objectName: "column_4"
        x: row.columns[3][0] - 8
        width: row.columns[3][1]
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 26
        font.bold: true
        color: Theme.text
    }
    Item {
        objectName: "column_5"
        x: row.columns[4][0] - 8
        width: row.columns[4][1]
        height: parent.height
        Row {
            anchors.centerIn: parent
            spacing: 8
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                radius: 6
                color: Theme.onlineDot
            }
            Text {
                objectName: "number"
                font.pixelSize: 24
                color: Theme.paleText
            }
        }
    }
    Item {
        objectName: "btns"
        x: row.columns[5][0] - 8
        width: row.columns[5][1]
        height: parent.height
        LabelButton {
            objectName: "btn_play"
            x: 10
            y: 10
            width: 190
            height: 56
            picture: "btn_green"
            labelId: "text_room_play"
        }
        LabelButton {
            objectName: "btn_rePlay"
            x: 10
            y: 10
            width: 190
            height: 56
            picture: "btn_yellow"
            labelColor: Theme.goldInk
            labelId: "text_room_replay"
            visible: false
        }
        LabelButton {
            objectName: "btn_addCash"
            x: 10
            y: 10
            width: 190
            height: 56
            picture: "button_orange"
            labelId: "text_add_cash"
            visible: false
        }
    }
}
