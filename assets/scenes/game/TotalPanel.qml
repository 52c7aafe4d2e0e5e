import QtQuick
import "../../theme"

// The final standings of a series "page_total": one row per player (copies of "item" in
// "ScrollView/view/content") with name, score and prize; "leave" goes to the lobby and
// "continue" plays again. The controller puts the cup on "trophy".
PanelFrame {
    x: 200
    y: 40
    width: 880
    height: 640
    headerHeight: 112

    property Component item: Component {
        Image {
            width: 780
            height: 54
            sourceSize: Qt.size(width, height)
            source: "image://common/settlement_bg_row"
            Text {
                objectName: "name"
                x: 28
                width: 330
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font.pixelSize: 24
                font.bold: true
                color: Theme.text
            }
            Text {
                objectName: "result"
                x: 370
                width: 170
                height: parent.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 24
                font.bold: true
                color: Theme.text
            }
            Text {
                objectName: "prize"
                x: 560
                width: 200
                height: parent.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 24
                font.bold: true
                color: Theme.gold
            }
        }
    }

    Image {
        objectName: "trophy"
        x: 236
        y: 22
        width: 64
        height: 64
        sourceSize: Qt.size(width, height)
    }
    Text {
        property string textId: "text_total_title"
        x: 310
        y: 22
        width: 420
        height: 64
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 36
        font.bold: true
        color: Theme.gold
    }

    Item {
        x: 50
        y: 122
        width: 780
        height: 40
        HeaderText {
            x: 28
            width: 330
            height: parent.height
            horizontalAlignment: Text.AlignLeft
            textId: "text_result_player"
        }
        HeaderText {
            x: 370
            width: 170
            height: parent.height
            textId: "text_total_score"
        }
        HeaderText {
            x: 560
            width: 200
            height: parent.height
            textId: "text_total_prize"
        }
    }

    Item {
        objectName: "ScrollView"
        x: 50
        y: 166
        width: 780
        height: 354
        clip: true
        Flickable {
            objectName: "view"
            anchors.fill: parent
            contentWidth: width
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                objectName: "content"
                width: parent.width
                spacing: 6
            }
        }
    }

    PanelButton {
        objectName: "leave"
        x: 170
        y: 542
        picture: "btn_grey"
        labelColor: Theme.greyButtonInk
        labelId: "text_btn_lobby"
    }
    PanelButton {
        objectName: "continue"
        x: 470
        y: 542
        labelId: "text_btn_play_again"
    }
}
