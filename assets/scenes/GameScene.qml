import QtQuick
import "../theme"
import "../ui"
import "table"
import "game"

// The game table, 1280 x 720: the felt with its rim (TableFelt), the seats around it
// ("view_seat"), the piles (TablePiles) and the player's hand ("view_table"), the toss layer, the
// top bar with the room panel (TopBar), the bottom bar with the player's own seat and the action
// buttons (BottomBar), the toasts, the in-game pages and the message layer; the components are in
// table/. The controller (GameScene) moves, shows and fills everything; static texts carry a
// textId.
Item {
    id: scene
    objectName: "GameScene"
    width: 1280
    height: 720

    // --- the felt --------------------------------------------------------------------------
    TableFelt {}

    // --- seats ----------------------------------------------------------------------------
    Item {
        objectName: "view_seat"
        anchors.fill: parent
        property Component item: Component { SeatItem {} }
    }

    // --- the table: decks, finish slot, hand --------------------------------------------
    Item {
        objectName: "view_table"
        x: 0
        y: 0
        width: 1280
        height: 720
        visible: false
        property Component item_card: Component { CardItem {} }
        property Component item_mask: Component { GroupMark {} }

        TablePiles {}
        Item {
            objectName: "root_mask"
            x: 40
            y: 360 + 204 - 110
            width: 1200
            height: 220
        }
        Item {
            objectName: "root_card"
            x: 40
            y: 360 + 186 - 110
            width: 1200
            height: 220
        }
        Rectangle {
            objectName: "block_card"
            x: 240
            y: 470
            width: 800
            height: 150
            radius: 20
            color: "#c0101c18"
            border.color: Theme.gold
            border.width: 2
            visible: false
            Text {
                objectName: "text_label"
                anchors.centerIn: parent
                font.pixelSize: 40
                font.bold: true
                color: Theme.text
            }
        }
        TableButton {
            objectName: "btn_switch"
            x: 640 - 90
            y: 392
            width: 180
            textId: "text_table_switch"
            colorTop: Theme.blueButtonTop
            colorBottom: Theme.blueButtonLow
            visible: false
        }
        Rectangle {
            objectName: "history_cards"
            x: 640 - 380
            y: 360 + 20 - 70
            width: 760
            height: 140
            radius: 16
            color: Theme.tablePill
            border.color: Theme.gold
            border.width: 2
            visible: false
            z: 50
            property Component history_item_card: Component { CardItem { scale: 0.6 } }
            Flickable {
                objectName: "history_cards_scroll"
                x: 12
                y: 10
                width: parent.width - 24
                height: parent.height - 20
                clip: true
                contentWidth: viewport.width
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                Item {
                    id: viewport
                    objectName: "Viewport"
                    width: Math.max(content.width, 736)
                    height: 120
                    Row {
                        id: content
                        objectName: "Content"
                        spacing: -40
                        y: -10
                    }
                }
            }
        }
    }

    // --- toss -----------------------------------------------------------------------------
    Item {
        objectName: "view_toss"
        anchors.fill: parent
        visible: false
        property Component item_card: Component { CardItem {} }
        Rectangle {
            objectName: "icon_glow"
            x: 640 - 54
            y: 360 - 70
            width: 108
            height: 140
            radius: 18
            color: "#50f5c542"
            border.color: Theme.pileGlow
            border.width: 4
            visible: false
        }
        Rectangle {
            objectName: "toast_toss"
            x: 640 - 260
            y: 330
            width: 520
            height: 60
            radius: 30
            color: Theme.tablePill
            border.color: Theme.gold
            border.width: 2
            visible: false
            Text {
                objectName: "text_label"
                anchors.centerIn: parent
                font.pixelSize: 26
                font.bold: true
                color: Theme.gold
            }
        }
    }

    // --- top bar --------------------------------------------------------------------------
    TopBar {}

    Rectangle {
        objectName: "btn_open"
        x: 640 + 200 - 32
        y: 360 + 6
        width: 64
        height: 30
        radius: 15
        color: Theme.tablePanel
        border.color: Theme.gold
        border.width: 1
        visible: false
        Text {
            anchors.centerIn: parent
            text: "\u25A4 \u25BE"
            font.pixelSize: 15
            color: Theme.gold
        }
    }

    // --- bottom bar -------------------------------------------------------------------------
    BottomBar {}

    // --- toasts -----------------------------------------------------------------------------
    Rectangle {
        objectName: "toast_cd"
        x: 640 - 200
        y: 360 + 40
        width: 400
        height: 54
        radius: 27
        color: Theme.tablePill
        border.color: Theme.gold
        border.width: 2
        visible: false
        Text {
            objectName: "text_label"
            anchors.centerIn: parent
            font.pixelSize: 24
            font.bold: true
            color: Theme.text
        }
    }
    Rectangle {
        objectName: "toast_declare"
        x: 640 - 330
        y: 360 - 20
        width: 660
        height: 110
        radius: 22
        color: "#f0101c18"
        border.color: Theme.gold
        border.width: 3
        visible: false
        z: 40
        Text {
            objectName: "text_label"
            x: 20
            y: 12
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 21
            color: Theme.text
        }
        TableButton {
            objectName: "btn_declare"
            x: parent.width / 2 - 80
            y: 56
            width: 160
            height: 44
            textId: "text_table_declare"
            colorTop: Theme.gold
            colorBottom: Theme.goldButtonLow
        }
    }

    GamePanels {
        objectName: "panelRoot"
        anchors.fill: parent
        z: 900
    }

    MessageLayer {}
}
