import QtQuick
import "../ui"
import "hall"
import "../theme"

// The lobby: the player panel and wallet buttons on top, the four big game buttons, the room
// list over them when a variant is chosen, the bottom bar, the pages under "page_root" and the
// message layer above everything. The controller (Hall) sets every text that changes; static
// texts carry a textId.
Item {
    id: scene
    objectName: "hall"
    width: 1280
    height: 720

    // --- background -------------------------------------------------------------------------

    Image {
        anchors.fill: parent
        source: "image://common/table_felt"
        sourceSize: Qt.size(1280, 720)
    }
    Repeater {
        model: [
            { s: "\u2660", x: 40, y: 120, size: 170, r: -14 },
            { s: "\u2665", x: 1110, y: 110, size: 150, r: 12 },
            { s: "\u2666", x: 1120, y: 470, size: 150, r: -8 },
            { s: "\u2663", x: 20, y: 460, size: 160, r: 18 }
        ]
        Text {
            required property var modelData
            x: modelData.x
            y: modelData.y
            rotation: modelData.r
            text: modelData.s
            font.pixelSize: modelData.size
            color: Theme.text
            opacity: 0.05
        }
    }

    // --- the four games ---------------------------------------------------------------------

    Row {
        objectName: "gameBtns"
        x: (1280 - width) / 2
        y: 128
        spacing: 22
        GameButton {
            objectName: "Point_btn"
            titleId: "text_points"
            hintId: "text_hall_points_hint"
            actionId: "text_hall_play_cash"
            topColor: "#f06a3f"
            bottomColor: "#8a2410"
            cards: ["3-9", "3-10", "3-11"]
        }
        GameButton {
            objectName: "Pool_btn"
            titleId: "text_pool"
            hintId: "text_hall_pool_hint"
            actionId: "text_hall_play_cash"
            topColor: "#3f8ff0"
            bottomColor: "#12306e"
            cards: ["0-12", "1-12", "2-12"]
        }
        GameButton {
            objectName: "Deal_btn"
            titleId: "text_deals"
            hintId: "text_hall_deals_hint"
            actionId: "text_hall_play_cash"
            topColor: "#b35ae0"
            bottomColor: "#471470"
            cards: ["1-1", "1-2", "joker-15"]
        }
        GameButton {
            objectName: "Practice_btn"
            titleId: "text_hall_practice"
            hintId: "text_hall_practice_hint"
            actionId: "text_hall_play_free"
            topColor: "#36c472"
            bottomColor: "#0d5a32"
            cards: ["2-5", "2-6", "2-7"]
        }
    }

    // --- the room list, over the games when a variant is chosen -------------------------------

    RoomList {
        objectName: "room_view"
        y: 96
    }

    // --- top bar ------------------------------------------------------------------------------

    Rectangle {
        width: 1280
        height: 96
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.barGreen }
            GradientStop { position: 1.0; color: Theme.barDeep }
        }
        Rectangle {
            y: 94
            width: 1280
            height: 2
            color: Theme.barRule
        }
    }

    Item {
        objectName: "playerInfo"
        x: 16
        y: 8
        width: 440
        height: 80

        Item {
            objectName: "headBG"
            width: 80
            height: 80
            Item {
                objectName: "mask"
                x: 7
                y: 7
                width: 66
                height: 66
                // Until the player's picture has loaded, a quiet empty avatar.
                Image {
                    anchors.fill: parent
                    visible: headImage.status !== Image.Ready
                    source: "image://common/avatar_empty"
                    sourceSize: Qt.size(66, 66)
                }
                Image {
                    id: headImage
                    objectName: "headImage"
                    anchors.fill: parent
                    sourceSize: Qt.size(66, 66)
                }
                Image {
                    anchors.fill: parent
                    source: "image://common/avatar_mask"
                    sourceSize: Qt.size(66, 66)
                }
            }
            Image {
                anchors.fill: parent
                source: "image://common/avatar_frame"
                sourceSize: Qt.size(80, 80)
            }
        }
        Text {
            id: playerName
            objectName: "text_name"
            x: 94
            y: 4
            width: 330
            elide: Text.ElideRight
            font.pixelSize: 26
            font.bold: true
            color: Theme.text
        }
        // Until the profile arrives: a quiet bar where the name goes.
        Rectangle {
            x: 94
            y: 12
            width: 180
            height: 20
            radius: 10
            color: Theme.sheenFaint
            visible: playerName.text === ""
        }
        Rectangle {
            objectName: "coin_bg"
            x: 94
            y: 40
            width: 220
            height: 38
            radius: 19
            color: Theme.shade
            border.color: Theme.gold
            border.width: 2
            Image {
                x: 2
                y: 2
                width: 34
                height: 34
                source: "image://common/coin"
                sourceSize: Qt.size(34, 34)
            }
            Text {
                id: balance
                objectName: "Text"
                x: 44
                width: 168
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.pixelSize: 24
                font.bold: true
                color: Theme.amountText
            }
            Rectangle {
                x: 46
                width: 110
                height: 16
                radius: 8
                anchors.verticalCenter: parent.verticalCenter
                color: "#40ffe08a"
                visible: balance.text === ""
            }
        }
    }

    Text {
        property string textId: "text_login_logo"
        x: (1280 - width) / 2
        y: 10
        font.pixelSize: 58
        font.weight: Font.Black
        color: Theme.gold
        style: Text.Raised
        styleColor: Theme.logoEdge
    }

    Rectangle {
        objectName: "wallet_btn"
        x: 1280 - 232 - width - 16
        y: 18
        width: 150
        height: 60
        radius: 30
        color: Theme.pillGreen
        border.color: Theme.gold
        border.width: 2
        Row {
            anchors.centerIn: parent
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "\u20B9"
                font.pixelSize: 26
                font.bold: true
                color: Theme.gold
            }
            Text {
                id: walletLabel
                property string textId: "text_hall_wallet"
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: walletInk.offset
                font.pixelSize: 22
                font.bold: true
                color: Theme.text
                InkOffset {
                    id: walletInk
                    target: walletLabel
                }
            }
        }
    }
    LabelButton {
        objectName: "addcash_btn"
        x: 1280 - width - 16
        y: 14
        width: 216
        height: 68
        picture: "btn_yellow"
        labelColor: Theme.goldInk
        labelSize: 26
        labelId: "text_add_cash"
    }

    // --- bottom bar ---------------------------------------------------------------------------

    Item {
        objectName: "Bottons"
        y: 624
        width: 1280
        height: 96
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.barDeep }
                GradientStop { position: 1.0; color: Theme.barGreen }
            }
            Rectangle {
                width: 1280
                height: 2
                color: Theme.barRule
            }
        }
        Row {
            objectName: "logout"
            x: 1280 - width - 24
            y: 10
            spacing: 26
            BottomButton { objectName: "activity_btn"; glyph: "\u2605"; labelId: "text_hall_bonus" }
            BottomButton { objectName: "message_btn"; glyph: "\u2709"; labelId: "text_hall_inbox" }
            BottomButton { objectName: "support_btn"; glyph: "\u260E"; labelId: "text_hall_support" }
            BottomButton { objectName: "setting_btn"; glyph: "\u2630"; labelId: "text_hall_menu" }
        }
    }

    // Players online, at the left of the bottom bar.
    Rectangle {
        objectName: "totalOnline"
        x: 24
        y: 646
        width: onlineRow.implicitWidth + 36
        height: 52
        radius: 26
        color: Theme.inset
        border.color: Theme.line
        border.width: 2
        Row {
            id: onlineRow
            anchors.centerIn: parent
            spacing: 10
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                radius: 7
                color: Theme.onlineDot
                border.color: "#d8ffe0"
                border.width: 2
            }
            // Until the count arrives: a quiet bar where the number goes.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                height: 16
                radius: 8
                color: Theme.sheen
                visible: onlineCount.text === ""
            }
            Text {
                id: onlineCount
                objectName: "count1"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 24
                font.bold: true
                color: Theme.text
            }
            Text {
                property string textId: "text_hall_online"
                // On the number's line: centred, a Devanagari label would sit above it.
                anchors.baseline: onlineCount.baseline
                font.pixelSize: 20
                color: Theme.paleText
            }
        }
    }

    // --- pages --------------------------------------------------------------------------------

    Item {
        objectName: "page_root"
        anchors.fill: parent

        Rectangle {
            objectName: "block"
            anchors.fill: parent
            color: Theme.dim
            visible: false
        }

        // Each page is made from its file under this root, named as its property, the first time
        // it is asked for (HallPages); they are drawn in this order. Until then nothing of a page
        // is loaded, compiled or built.
        property url more: "hall/MorePanel.qml"
        property url page_setting: "../ui/SettingsPanel.qml"
        property url page_profile: "hall/ProfilePanel.qml"
        property url practice: "hall/PracticePanel.qml"
        property url daily: "hall/DailyPanel.qml"
        property url activity: "hall/FirstChargePanel.qml"
        property url message: "hall/InboxPanel.qml"
        property url pageselect: "hall/PhotoSelectPanel.qml"
        property url howToPlay: "hall/HowToPlayPanel.qml"
        property url language: "hall/LanguagePanel.qml"
        property url invoice: "hall/InvoicePanel.qml"
        property url page_review: "../ui/ReviewPanel.qml"
    }

    MessageLayer {}
}
