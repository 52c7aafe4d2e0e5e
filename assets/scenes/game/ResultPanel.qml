import QtQuick

// The round result sheet "page_result": the game id, the column headers, one ResultRow per
// player (copies of the template "item" in "ScrollView/view/content"), the status line "cd"
// and the leave and continue buttons. "close" shows only for the last deal.
PanelFrame {
    x: 30
    y: 12
    width: 1220
    height: 696
    headerHeight: 128

    property Component item: Component { ResultRow {} }

    Item {
        objectName: "top"
        width: parent.width
        height: 128
        Text {
            objectName: "gameid"
            x: 40
            y: 20
            width: 1060
            font.pixelSize: 26
            font.bold: true
            elide: Text.ElideRight
            color: "#f5c542"
        }
        Item {
            objectName: "titles"
            x: 40
            y: 82
            width: 1140
            height: 40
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

    CloseButton {
        objectName: "close"
        x: parent.width - width - 18
        y: 16
    }

    Item {
        objectName: "ScrollView"
        x: 40
        y: 136
        width: 1140
        height: 448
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
                spacing: 8
            }
        }
    }

    Text {
        objectName: "cd"
        x: 48
        y: 600
        width: 640
        height: 76
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        font.pixelSize: 24
        font.bold: true
        color: "#ffffff"
    }
    PanelButton {
        objectName: "leave"
        x: 700
        y: 600
        picture: "btn_grey"
        labelColor: "#1f2226"
        labelId: "text_btn_leave"
    }
    PanelButton {
        objectName: "continue"
        x: 956
        y: 600
        labelId: "text_btn_continue"
    }
}
