import QtQuick
import "../ui"
import "table"
import "game"

// The game table, 1280 x 720: the felt with its rim, the seats around it ("view_seat"), the
// decks, the finish slot and the player's hand ("view_table"), the toss layer, the top bar with
// the room panel, the bottom bar with the player's own seat and the action buttons, the toasts,
// the in-game pages and the message layer. The controller (GameScene) moves, shows and fills
// everything; static texts carry a textId.
Item {
    id: scene
    objectName: "GameScene"
    width: 1280
    height: 720

    // --- the felt --------------------------------------------------------------------------
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2a1a10" }
            GradientStop { position: 1.0; color: "#120a05" }
        }
    }
    Rectangle {
        // the wooden rim
        x: 40
        y: 56
        width: 1200
        height: 600
        radius: 300
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#8a5a2b" }
            GradientStop { position: 0.5; color: "#5c3714" }
            GradientStop { position: 1.0; color: "#3b220c" }
        }
        border.color: "#c89b55"
        border.width: 3
        Rectangle {
            x: 22
            y: 22
            width: parent.width - 44
            height: parent.height - 44
            radius: height / 2
            border.color: "#083823"
            border.width: 4
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#0b4f35" }
                GradientStop { position: 0.5; color: "#11734c" }
                GradientStop { position: 1.0; color: "#0a4a31" }
            }
            Rectangle {
                // the felt's inner line
                anchors.centerIn: parent
                width: parent.width - 36
                height: parent.height - 36
                radius: height / 2
                color: "#00000000"
                border.color: "#3022a06a"
                border.width: 2
            }
            Rectangle {
                // light over the middle of the table
                anchors.centerIn: parent
                width: parent.width * 0.8
                height: parent.height * 0.7
                radius: height / 2
                color: "#1a7a52"
                opacity: 0.35
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 300
                property string textId: "text_login_logo"
                font.pixelSize: 54
                font.bold: true
                // Spacing splits Devanagari's head-stroke: Latin letters only.
                font.letterSpacing: /[\u0900-\u097F]/.test(text) ? 0 : 18
                color: "#1d7a52"
                opacity: 0.55
            }
        }
    }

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

        component PileSlot: Rectangle {
            width: 96
            height: 128
            radius: 12
            color: "#3a000000"
            border.color: "#70d8f0e0"
            border.width: 2
            Rectangle {
                id: glow
                objectName: "back_glow"
                anchors.centerIn: parent
                width: parent.width + 16
                height: parent.height + 16
                radius: 18
                color: "#00000000"
                border.color: "#ffe680"
                border.width: 5
                visible: false
                // Pulses from full to a third and back in 1.2 s, in steps of 80 ms and only
                // while shown: each step is a frame the window renders (an animation would
                // render one at every refresh of the display).
                property int pulseStep: 0
                opacity: 0.675 + 0.325 * Math.cos(pulseStep * 2 * Math.PI / 15)
                onVisibleChanged: pulseStep = 0
                Timer {
                    interval: 80
                    repeat: true
                    running: glow.visible
                    onTriggered: glow.pulseStep = (glow.pulseStep + 1) % 15
                }
            }
        }

        PileSlot {
            objectName: "back_close"
            x: 640 - 200 - 48
            y: 360 - 60 - 64
            visible: false
        }
        PileSlot {
            objectName: "back_open"
            x: 640 + 200 - 48
            y: 360 - 60 - 64
            visible: false
        }
        Rectangle {
            objectName: "slot_finish"
            x: 640 - 48
            y: 360 - 60 - 64
            width: 96
            height: 128
            radius: 12
            color: "#30f5c542"
            border.color: "#f5c542"
            border.width: 2
            Text {
                anchors.centerIn: parent
                rotation: -90
                property string textId: "text_table_finish"
                text: "Finish"
                font.pixelSize: 22
                font.capitalization: Font.AllUppercase
                font.bold: true
                // Spaced capitals for Latin letters; Devanagari keeps its headstroke whole.
                font.letterSpacing: /^[\x00-\x7F]*$/.test(text) ? 3 : 0
                color: "#f5c542"
            }
            Rectangle {
                objectName: "back_glow"
                anchors.centerIn: parent
                width: parent.width + 16
                height: parent.height + 16
                radius: 18
                color: "#00000000"
                border.color: "#ffe680"
                border.width: 5
                visible: false
            }
        }
        CardItem {
            objectName: "card_joker"
            x: 640 - 270 - 50
            y: 360 - 60 - 70
            scale: 0.68
            rotation: 90
            wildOnTop: true
        }
        Item {
            objectName: "deck_close"
            x: 640 - 200 - 35
            y: 360 - 60 - 48
            width: 70
            height: 96
            Repeater {
                model: 4
                Image {
                    x: -index * 1.5
                    y: -index * 1.5
                    width: 70
                    height: 96
                    source: "image://cards/back"
                    sourceSize: Qt.size(140, 192)
                }
            }
        }
        CardItem {
            objectName: "deck_open"
            x: 640 + 200 - 50
            y: 360 - 60 - 70
            scale: 0.68
        }
        Rectangle {
            objectName: "deck_aim"
            x: 640 - 60
            y: 360 - 60 - 76
            width: 120
            height: 152
            radius: 16
            color: "#30ffffff"
            border.color: "#ffffff"
            border.width: 4
            visible: false
        }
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
            border.color: "#f5c542"
            border.width: 2
            visible: false
            Text {
                objectName: "text_label"
                anchors.centerIn: parent
                font.pixelSize: 40
                font.bold: true
                color: "#ffffff"
            }
        }
        TableButton {
            objectName: "btn_switch"
            x: 640 - 90
            y: 392
            width: 180
            textId: "text_table_switch"
            colorTop: "#3a7bd5"
            colorBottom: "#1d4a8c"
            visible: false
        }
        Rectangle {
            objectName: "history_cards"
            x: 640 - 380
            y: 360 + 20 - 70
            width: 760
            height: 140
            radius: 16
            color: "#e0101c18"
            border.color: "#f5c542"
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
            border.color: "#ffe680"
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
            color: "#e0101c18"
            border.color: "#f5c542"
            border.width: 2
            visible: false
            Text {
                objectName: "text_label"
                anchors.centerIn: parent
                font.pixelSize: 26
                font.bold: true
                color: "#f5c542"
            }
        }
    }

    // --- top bar --------------------------------------------------------------------------
    Item {
        objectName: "menu_top"
        x: 0
        y: 0
        width: 1280
        height: 64
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#e0081a12" }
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
                colorTop: "#b5473f"
                colorBottom: "#7a231d"
            }
            TableButton {
                objectName: "addcash"
                width: 150
                height: 46
                textId: "text_table_add_cash"
                colorTop: "#f5c542"
                colorBottom: "#c98a12"
            }
        }
        Rectangle {
            objectName: "mid"
            x: 640 - 230
            y: 4
            width: 460
            height: 56
            radius: 16
            color: "#c0081a12"
            border.color: "#806fb08f"
            border.width: 1
            Text {
                objectName: "text_room_id"
                x: 14
                y: 4
                Text {
                    objectName: "Text"
                    font.pixelSize: 14
                    color: "#a8c8b8"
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
                    color: "#ffffff"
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
                    color: "#a8c8b8"
                }
                Text {
                    objectName: "text_value"
                    y: 18
                    font.pixelSize: 20
                    font.bold: true
                    color: "#f5c542"
                }
            }
            Rectangle {
                objectName: "prize"
                x: 340
                y: 6
                width: 110
                height: 44
                radius: 10
                color: "#30f5c542"
                visible: false
                Text {
                    objectName: "text_value"
                    anchors.centerIn: parent
                    font.pixelSize: 20
                    font.bold: true
                    color: "#f5c542"
                }
                Text {
                    objectName: "icon_more"
                    x: parent.width - 16
                    y: 12
                    text: "\u25BE"
                    font.pixelSize: 16
                    color: "#f5c542"
                }
                Rectangle {
                    objectName: "rank"
                    y: 50
                    width: 110
                    height: 62
                    radius: 10
                    color: "#e0081a12"
                    visible: false
                    Column {
                        anchors.centerIn: parent
                        Text { objectName: "text_no_1"; font.pixelSize: 17; color: "#ffffff" }
                        Text { objectName: "text_no_2"; font.pixelSize: 17; color: "#ffffff" }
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
            color: "#16664a"
            border.color: "#f5c542"
            border.width: 2
            visible: false
            Rectangle {
                anchors.centerIn: parent
                width: 22
                height: 26
                radius: 3
                color: "#f5c542"
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    Repeater {
                        model: 3
                        Rectangle { width: 14; height: 3; radius: 1; color: "#16664a" }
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
                color: "#16664a"
                border.color: "#f5c542"
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: "\u2630"
                    font.pixelSize: 26
                    color: "#f5c542"
                }
            }
        }
    }

    Rectangle {
        objectName: "btn_open"
        x: 640 + 200 - 32
        y: 360 + 6
        width: 64
        height: 30
        radius: 15
        color: "#c0081a12"
        border.color: "#f5c542"
        border.width: 1
        visible: false
        Text {
            anchors.centerIn: parent
            text: "\u25A4 \u25BE"
            font.pixelSize: 15
            color: "#f5c542"
        }
    }

    // --- bottom bar -------------------------------------------------------------------------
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
                color: "#ffffff"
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
                        border.color: "#f5c542"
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
                        color: "#e0101c18"
                        border.color: "#f5c542"
                        border.width: 2
                        Text {
                            objectName: "text_cd"
                            anchors.centerIn: parent
                            font.pixelSize: 17
                            font.bold: true
                            color: "#ffffff"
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
                    color: "#e04848"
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
                    color: "#f5c542"
                    border.color: "#7a4b00"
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
                    color: "#ffffff"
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
                    Text { id: mePtsText; objectName: "text_pts"; font.pixelSize: 17; font.bold: true; color: "#f5c542" }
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
                        border.color: "#ffd0d0"
                        border.width: 2
                    }
                    Text {
                        objectName: "text_status"
                        anchors.centerIn: parent
                        horizontalAlignment: Text.AlignHCenter
                        lineHeight: 0.9
                        font.pixelSize: 14
                        font.bold: true
                        color: "#ffffff"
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
                    color: "#f5c542"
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
                color: scoreValue.text.length > 0 ? "#30f5c542" : "transparent"
                border.color: "#f5c542"
                border.width: scoreValue.text.length > 0 ? 1 : 0
                Text {
                    id: scoreValue
                    objectName: "text_value"
                    anchors.centerIn: parent
                    font.pixelSize: 20
                    font.bold: true
                    color: "#ffffff"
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
            TableButton { objectName: "btn_drop"; x: 5 * 120; textId: "text_drop_up"; colorTop: "#b5473f"; colorBottom: "#7a231d" }
            TableButton { objectName: "btn_finish"; x: 4 * 120; textId: "text_table_finish"; colorTop: "#f5c542"; colorBottom: "#c98a12" }
            TableButton { objectName: "btn_discard"; x: 3 * 120; textId: "text_table_discard"; colorTop: "#3a7bd5"; colorBottom: "#1d4a8c" }
            TableButton { objectName: "btn_group"; x: 2 * 120; textId: "text_table_group" }
            TableButton { objectName: "btn_sort"; x: 1 * 120; textId: "text_table_sort"; visible: false }
            TableButton { objectName: "btn_best"; x: 0; textId: "text_table_best"; visible: false; colorTop: "#8e5bd6"; colorBottom: "#5a2f99" }
        }
    }

    // --- toasts -----------------------------------------------------------------------------
    Rectangle {
        objectName: "toast_cd"
        x: 640 - 200
        y: 360 + 40
        width: 400
        height: 54
        radius: 27
        color: "#e0101c18"
        border.color: "#f5c542"
        border.width: 2
        visible: false
        Text {
            objectName: "text_label"
            anchors.centerIn: parent
            font.pixelSize: 24
            font.bold: true
            color: "#ffffff"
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
        border.color: "#f5c542"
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
            color: "#ffffff"
        }
        TableButton {
            objectName: "btn_declare"
            x: parent.width / 2 - 80
            y: 56
            width: 160
            height: 44
            textId: "text_table_declare"
            colorTop: "#f5c542"
            colorBottom: "#c98a12"
        }
    }

    GamePanels {
        objectName: "panelRoot"
        anchors.fill: parent
        z: 900
    }

    MessageLayer {}
}
