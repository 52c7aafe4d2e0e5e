import QtQuick
import "../../theme"

// The wallet's home: the total and the three balances (deposit, winnings, cash-back) with
// their hints, the add-cash and withdraw actions, the KYC and recent-transactions entries.
WalletPage {
    titleId: "text_wallet_title"

    // One balance row: accent glyph, caption, the hint button "Button", the amount "count" and
    // room for the row's action on the right.
    component BalanceRow: Card {
        property alias captionId: caption.textId
        property alias accent: bar.color
        property alias glyph: glyphText.text
        x: 40
        width: 760
        height: 72
        Rectangle {
            id: bar
            x: 14
            y: 12
            width: 48
            height: 48
            radius: 24
            color: Theme.gold
            Text {
                id: glyphText
                anchors.centerIn: parent
                font.pixelSize: 26
                font.bold: true
                color: Theme.walletInk
            }
        }
        Text {
            id: caption
            property string textId
            x: 78
            // On the amount's line: centred, a Devanagari caption would sit above it.
            anchors.baseline: amount.baseline
            width: 170
            elide: Text.ElideRight
            font.pixelSize: 22
            color: Theme.walletSoft
        }
        Rectangle {
            objectName: "Button"
            x: 252
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            radius: 17
            color: "transparent"
            border.color: Theme.walletSoft
            border.width: 2
            Text {
                anchors.centerIn: parent
                text: "i"
                font.pixelSize: 19
                font.bold: true
                font.italic: true
                color: Theme.walletSoft
            }
        }
        Text {
            id: amount
            objectName: "count"
            x: 300
            anchors.verticalCenter: parent.verticalCenter
            width: 230
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            font.pixelSize: 32
            font.bold: true
            color: Theme.text
        }
    }

    Item {
        objectName: "content"
        anchors.fill: parent

        Card {
            objectName: "total"
            x: 40
            y: 108
            width: 760
            height: 200
            color: Theme.walletSummary
            Text {
                property string textId: "text_total_balance"
                x: 32
                y: 28
                font.pixelSize: 24
                color: Theme.walletSoft
            }
            Text {
                objectName: "count"
                x: 32
                y: 62
                width: 700
                elide: Text.ElideRight
                font.pixelSize: 66
                font.bold: true
                color: Theme.gold
            }
            Text {
                property string textId: "text_total_balance_hint"
                x: 32
                y: 150
                width: 700
                elide: Text.ElideRight
                font.pixelSize: 19
                color: "#86aec2"
            }
        }

        BalanceRow {
            objectName: "deposite"
            y: 334
            captionId: "text_deposit_balance"
            accent: Theme.gold
            glyph: "\u20B9"
            GoldButton {
                objectName: "add"
                x: 550
                y: 10
                width: 196
                height: 52
                labelSize: 22
                labelId: "text_add_cash"
            }
        }
        BalanceRow {
            objectName: "win"
            y: 416
            captionId: "text_winnings_balance"
            accent: Theme.positive
            glyph: "\u2605"
            PlainButton {
                objectName: "withdraw"
                x: 550
                y: 10
                width: 196
                height: 52
                tint: Theme.positive
                labelId: "text_withdraw"
            }
        }
        BalanceRow {
            objectName: "bonus"
            y: 498
            captionId: "text_bonus_balance"
            accent: Theme.bonus
            glyph: "%"
        }

        // the account side: KYC and the transaction list
        Card {
            x: 840
            y: 108
            width: 400
            height: 462
            Text {
                property string textId: "text_account_title"
                x: 28
                y: 26
                font.pixelSize: 26
                font.bold: true
                color: Theme.text
            }
            // shown once the mobile number, PAN and address are verified
            Rectangle {
                objectName: "kycDone"
                x: parent.width - width - 24
                y: 24
                width: doneLabel.implicitWidth + 56
                height: 36
                radius: 18
                visible: false
                color: "#1a5b3c"
                border.color: Theme.positive
                border.width: 2
                Text {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2713"
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.positive
                }
                Text {
                    id: doneLabel
                    property string textId: "text_kyc_done"
                    x: 38
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.positive
                }
            }
            Text {
                objectName: "kycNote"
                property string textId: "text_kyc_note"
                x: 28
                y: 70
                width: 344
                wrapMode: Text.WordWrap
                font.pixelSize: 19
                color: Theme.walletSoft
            }
            PlainButton {
                objectName: "kyc"
                x: 28
                y: 170
                width: 344
                height: 60
                labelId: "text_kyc_entry"
            }
            Text {
                property string textId: "text_recent_note"
                x: 28
                y: 262
                width: 344
                wrapMode: Text.WordWrap
                font.pixelSize: 19
                color: Theme.walletSoft
            }
            PlainButton {
                objectName: "recent"
                x: 28
                y: 362
                width: 344
                height: 60
                tint: Theme.walletSecondary
                labelId: "text_recent_transactions"
            }
        }

        Text {
            property string textId: "text_wallet_safe"
            x: 40
            y: 620
            width: 1200
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 19
            color: "#6f97ab"
        }
    }

    // the hint bubble: a full-size button that hides it, the bubble "Content" with its "Text"
    Item {
        objectName: "hit"
        anchors.fill: parent
        visible: false
        Rectangle {
            objectName: "Content"
            x: 640 - width / 2
            y: 360 - height / 2
            width: 330
            height: 112
            radius: 18
            color: Theme.bubble
            border.color: Theme.gold
            border.width: 2
            Text {
                objectName: "Text"
                anchors.fill: parent
                anchors.margins: 16
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 20
                color: Theme.bubbleText
            }
        }
    }
}
