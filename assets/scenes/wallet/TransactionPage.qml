import QtQuick
import "../../theme"

// The transaction page: type filter, date range and search on top, the rows of the list
// ("ScrollView/Viewport/Content", copies of the template `item`), the empty note, and the detail
// sheet "panel_result" with the order's progress.
WalletPage {
    titleId: "text_transactions_title"

    property Component item: Item {
        width: 1160
        height: 64
        Image {
            objectName: "bg"
            anchors.fill: parent
        }
        Text { objectName: "text_type"; x: 20; width: 250; anchors.verticalCenter: parent.verticalCenter; elide: Text.ElideRight; font.pixelSize: 21; font.bold: true; color: Theme.text }
        Text { objectName: "text_amount"; x: 280; width: 170; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; elide: Text.ElideRight; font.pixelSize: 22; font.bold: true }
        Text { objectName: "text_date"; x: 490; width: 230; anchors.verticalCenter: parent.verticalCenter; elide: Text.ElideRight; font.pixelSize: 19; color: Theme.walletSoft }
        Text { objectName: "text_destination"; x: 730; width: 200; anchors.verticalCenter: parent.verticalCenter; elide: Text.ElideRight; font.pixelSize: 19; color: Theme.walletSoft }
        Text { objectName: "text_id"; x: 940; width: 200; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; elide: Text.ElideMiddle; font.pixelSize: 17; color: Theme.walletFaint }
    }

    Item {
        objectName: "conditions"
        x: 40
        y: 100
        width: 1200
        height: 70
        component Condition: Item {
            property alias captionId: conditionCaption.textId
            width: 250
            height: 70
            Text {
                id: conditionCaption
                property string textId
                y: 0
                font.pixelSize: 16
                color: Theme.walletSoft
            }
        }
        Condition {
            objectName: "type"
            captionId: "text_filter_type"
            DropButton { objectName: "btn"; y: 20; width: 250; height: 50 }
        }
        Condition {
            objectName: "startTime"
            x: 280
            captionId: "text_filter_from"
            DropButton { objectName: "btn"; y: 20; width: 250; height: 50 }
        }
        Condition {
            objectName: "endTime"
            x: 560
            captionId: "text_filter_to"
            DropButton { objectName: "btn"; y: 20; width: 250; height: 50 }
        }
        GoldButton {
            objectName: "search"
            x: 850
            y: 20
            width: 200
            height: 50
            labelSize: 22
            labelId: "text_search"
        }
    }

    // column heads, over the columns of the rows (x, width, key, right-aligned); hidden with the list
    Item {
        x: 60
        y: 186
        width: 1160
        height: 28
        visible: !emptyNote.visible
        Repeater {
            model: [[20, 250, "text_col_type", false], [280, 170, "text_col_amount", true],
                [490, 230, "text_col_date", false], [730, 200, "text_col_balance", false],
                [940, 200, "text_col_id", true]]
            Text {
                property string textId: modelData[2]
                x: modelData[0]
                width: modelData[1]
                elide: Text.ElideRight
                horizontalAlignment: modelData[3] ? Text.AlignRight : Text.AlignLeft
                font.pixelSize: 16
                font.bold: true
                font.capitalization: Font.AllUppercase
                color: Theme.walletFaint
            }
        }
    }

    Flickable {
        objectName: "ScrollView"
        x: 60
        y: 220
        width: 1160
        height: 480
        clip: true
        contentWidth: width
        contentHeight: rows.height
        boundsBehavior: Flickable.StopAtBounds
        Item {
            objectName: "Viewport"
            width: 1160
            height: rows.height
            Column {
                id: rows
                objectName: "Content"
                width: 1160
                spacing: 8
            }
        }
    }

    // the empty list: a ledger badge, the note and what will show here
    Item {
        id: emptyNote
        objectName: "empty"
        x: 340
        y: 250
        width: 600
        height: 340
        visible: false
        Rectangle {
            x: (parent.width - width) / 2
            width: 132
            height: 132
            radius: 66
            color: "#133b52"
            border.color: Theme.goldRule
            border.width: 3
            Column {
                anchors.centerIn: parent
                spacing: 10
                Repeater {
                    model: [56, 44, 56]
                    Rectangle {
                        width: modelData
                        height: 8
                        radius: 4
                        color: index === 1 ? Theme.gold : "#5f8aa3"
                    }
                }
            }
        }
        Text {
            property string textId: "text_no_transactions"
            y: 164
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 28
            font.bold: true
            color: Theme.text
        }
        Text {
            property string textId: "text_no_transactions_hint"
            y: 214
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 21
            color: Theme.walletSoft
        }
    }

    // the detail sheet of one transaction
    Item {
        objectName: "panel_result"
        anchors.fill: parent
        visible: false
        Rectangle {
            anchors.fill: parent
            color: Theme.sheetDim
        }
        Card {
            objectName: "bg"
            x: 140
            y: 40
            width: 1000
            height: 640
            color: Theme.walletSheet
            Item {
                objectName: "top"
                width: parent.width
                height: 72
                Text {
                    property string textId: "text_transaction_details"
                    x: 32
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 28
                    font.bold: true
                    color: Theme.text
                }
                Rectangle {
                    objectName: "close"
                    x: parent.width - 64
                    y: 12
                    width: 48
                    height: 48
                    radius: 24
                    color: Theme.walletIconButton
                    Text {
                        anchors.centerIn: parent
                        text: "\u2715"
                        font.pixelSize: 24
                        color: Theme.walletSoft
                    }
                }
            }
        }
        Item {
            objectName: "content"
            x: 140
            y: 40
            width: 1000
            height: 640
            Item {
                objectName: "bg"
                x: 32
                y: 84
                width: 500
                height: 464
                InfoRow { y: 0; width: 500; titleId: "text_Transaction_id" }
                InfoRow { y: 52; width: 500; titleId: "text_Date" }
                InfoRow { y: 104; width: 500; titleId: "text_Reason" }
                InfoRow { y: 156; width: 500 }
                InfoRow { y: 208; width: 500 }
                InfoRow { y: 260; width: 500 }
                InfoRow { y: 312; width: 500 }
                InfoRow { y: 364; width: 500; titleId: "text_tax" }
                InfoRow { y: 416; width: 500; titleId: "text_Withdrawal_Net" }
            }
            Item {
                objectName: "view_detail"
                x: 580
                y: 96
                width: 390
                height: 380
                visible: false
                Rectangle {
                    anchors.fill: parent
                    radius: 18
                    color: Theme.walletTile
                }
                Rectangle {
                    x: 49
                    y: 60
                    width: 6
                    height: 240
                    radius: 3
                    color: Theme.hairline
                }
                Rectangle {
                    objectName: "line2"
                    x: 49
                    y: 180
                    width: 6
                    height: 120
                    radius: 3
                    color: Theme.pending
                }
                Rectangle { x: 36; y: 36; width: 32; height: 32; radius: 16; color: Theme.badgeDone
                    Text { anchors.centerIn: parent; text: "\u2713"; font.pixelSize: 18; font.bold: true; color: Theme.text } }
                Rectangle { x: 36; y: 146; width: 32; height: 32; radius: 16; color: Theme.badgeDone
                    Text { anchors.centerIn: parent; text: "\u2713"; font.pixelSize: 18; font.bold: true; color: Theme.text } }
                Item {
                    x: 32
                    y: 274
                    width: 40
                    height: 40
                    Rectangle { objectName: "icon_pending"; anchors.fill: parent; radius: 20; color: Theme.pending; visible: false
                        Text { anchors.centerIn: parent; text: "\u231B"; font.pixelSize: 20; color: Theme.text } }
                    Rectangle { objectName: "icon_success"; anchors.fill: parent; radius: 20; color: Theme.badgeDone; visible: false
                        Text { anchors.centerIn: parent; text: "\u2713"; font.pixelSize: 22; font.bold: true; color: Theme.text } }
                    Rectangle { objectName: "icon_failed"; anchors.fill: parent; radius: 20; color: Theme.badgeFailed; visible: false
                        Text { anchors.centerIn: parent; text: "\u2715"; font.pixelSize: 22; font.bold: true; color: Theme.text } }
                }
                Text { objectName: "Text1"; x: 90; y: 40; width: 280; wrapMode: Text.WordWrap; font.pixelSize: 21; font.bold: true; color: Theme.text }
                Text { objectName: "Text2"; x: 90; y: 150; width: 280; wrapMode: Text.WordWrap; font.pixelSize: 21; color: Theme.text }
                Text { objectName: "Text3"; x: 90; y: 280; width: 280; wrapMode: Text.WordWrap; font.pixelSize: 21; font.bold: true; color: Theme.text }
                PlainButton {
                    objectName: "btn_refresh"
                    x: 90
                    y: 322
                    width: 200
                    height: 46
                    labelSize: 19
                    labelId: "text_refresh_status"
                }
            }
            PlainButton {
                objectName: "Button"
                x: 32
                y: 568
                width: 300
                height: 60
                tint: Theme.walletSecondary
                labelId: "text_contact_us"
            }
        }
    }
}
