import QtQuick
import "../../theme"

// The round result sheet "page_result": the game id, the column headers, one ResultRow per
// player (copies of the template "item" in "ScrollView/view/content"), the status line "cd"
// and the leave and continue buttons. "close" shows only for the last deal; "review" opens the
// review of the player's own deal.
PanelFrame {
    x: 30
    y: 12
    width: 1220
    height: 696
    headerHeight: 98

    property Component item: Component { ResultRow {} }

    Item {
        objectName: "top"
        width: parent.width
        height: 98
        Text {
            objectName: "gameid"
            x: 40
            y: 16
            width: 840
            font.pixelSize: 26
            font.bold: true
            elide: Text.ElideRight
            color: Theme.gold
        }
        Item {
            objectName: "titles"
            x: 40
            y: 58
            width: 1140
            height: 36
            HeaderText {
                x: 22
                width: 200
                height: parent.height
                horizontalAlignment: Text.AlignLeft
                textId: "text_result_player"
            }
            HeaderText {
                x: 250
                width: 560
                height: parent.height
                textId: "text_result_cards"
            }
            Item {
                objectName: "scores"
                x: 820
                width: 320
                height: parent.height
                HeaderText {
                    objectName: "text1"
                    width: 100
                    height: parent.height
                    textId: "text_result_points"
                }
                HeaderText {
                    objectName: "text2"
                    x: 104
                    width: 100
                    height: parent.height
                    textId: "text_result_won"
                }
                HeaderText {
                    objectName: "text3"
                    x: 208
                    width: 112
                    height: parent.height
                    font.pixelSize: 18
                }
            }
        }
    }

    PanelButton {
        objectName: "review"
        x: parent.width - width - 96
        y: 10
        width: 190
        height: 44
        picture: "btn_green"
        labelColor: Theme.text
        labelSize: 24
        labelId: "text_btn_review"
    }
    CloseButton {
        objectName: "close"
        x: parent.width - width - 18
        y: 16
    }

    Item {
        objectName: "ScrollView"
        x: 40
        y: 104
        width: 1140
        height: 526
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
                spacing: 2
            }
        }
    }

    Text {
        objectName: "cd"
        x: 48
        y: 634
        width: 660
        height: 56
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        font.pixelSize: 24
        font.bold: true
        color: Theme.text
    }
    PanelButton {
        objectName: "leave"
        x: 730
        y: 634
        width: 210
        height: 56
        picture: "btn_grey"
        labelColor: Theme.greyButtonInk
        labelId: "text_btn_leave"
    }
    PanelButton {
        objectName: "continue"
        x: 960
        y: 634
        width: 210
        height: 56
        labelId: "text_btn_continue"
    }
}
