import QtQuick
import "../../theme"

// The deposit page: the amount (typed or a preset) with its range hint, the payment ways, the
// breakdown of what the deposit brings, the add-cash button; the outcome of a payment call-back
// in "resultPanel"; the cash-back hint bubble "hit".
WalletPage {
    titleId: "text_recharge_title"

    // a preset amount button, copied under "content/items" once per preset amount
    property Component item: ChoiceChip {
        width: 200
    }

    TopBalance { captionId: "text_deposit_balance" }

    Item {
        objectName: "content"
        anchors.fill: parent

        Card {
            x: 40
            y: 108
            width: 700
            height: 560
            Text {
                property string textId: "text_recharge_amount"
                x: 32
                y: 26
                font.pixelSize: 24
                font.bold: true
                color: Theme.text
            }
            Text {
                x: 32
                y: 84
                text: "\u20B9"
                font.pixelSize: 40
                font.bold: true
                color: Theme.gold
            }
            WalletField {
                objectName: "rechargeCount"
                x: 76
                y: 76
                width: 592
                height: 66
                font.pixelSize: 32
                font.bold: true
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                maximumLength: 9
                // digits and one decimal point, nothing else
                validator: RegularExpressionValidator { regularExpression: /[0-9]*[.]?[0-9]*/ }
                errorVisible: false
            }
            Grid {
                objectName: "items"
                x: 32
                y: 178
                width: 640
                columns: 3
                columnSpacing: 20
                rowSpacing: 18
            }
            // the payment ways show once the server has named them
            Text {
                property string textId: "text_pay_with"
                x: 32
                y: 352
                visible: payWays.visible
                font.pixelSize: 22
                color: Theme.walletSoft
            }
            Item {
                id: payWays
                objectName: "ways"
                visible: false
                x: 32
                y: 392
                width: 640
                height: 64
                ChoiceChip { objectName: "GPAY"; x: 0; width: 150; labelId: "text_pay_gpay"; markName: "check" }
                ChoiceChip { objectName: "PHONEPE"; x: 163; width: 150; labelId: "text_pay_phonepe"; markName: "check" }
                ChoiceChip { objectName: "PAYTM"; x: 326; width: 150; labelId: "text_mode_paytm"; markName: "check" }
                ChoiceChip { objectName: "UPI"; x: 489; width: 150; labelId: "text_mode_upi"; markName: "check" }
            }
            Text {
                property string textId: "text_recharge_safe"
                x: 32
                y: 490
                width: 636
                wrapMode: Text.WordWrap
                font.pixelSize: 18
                color: Theme.walletNote
            }
        }

        Card {
            objectName: "totalget"
            x: 770
            y: 108
            width: 470
            height: 560
            color: Theme.walletSummary
            component Line: Item {
                property alias captionId: lineCaption.textId
                property alias valueName: lineValue.objectName
                property alias valueColor: lineValue.color
                x: 30
                width: 410
                height: 52
                Text {
                    id: lineCaption
                    property string textId
                    anchors.verticalCenter: parent.verticalCenter
                    width: 250
                    elide: Text.ElideRight
                    font.pixelSize: 21
                    color: Theme.walletSoft
                }
                Text {
                    id: lineValue
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 24
                    font.bold: true
                    color: Theme.text
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.walletLine
                }
            }
            Text {
                property string textId: "text_recharge_summary"
                x: 30
                y: 26
                font.pixelSize: 24
                font.bold: true
                color: Theme.text
            }
            Line { y: 76; captionId: "text_recharge_cash"; valueName: "cashcount" }
            Line { y: 128; captionId: "text_recharge_gst"; valueName: "gstvalue"; valueColor: Theme.negative }
            Line { y: 180; captionId: "text_recharge_gst_back"; valueName: "depositcount"; valueColor: Theme.positive }
            Line { y: 232; captionId: "text_recharge_bonus"; valueName: "bonuscount"; valueColor: Theme.bonus }
            Text {
                property string textId: "text_recharge_total"
                x: 30
                y: 306
                font.pixelSize: 24
                color: Theme.walletSoft
            }
            Text {
                objectName: "totalget"
                x: 30
                y: 338
                width: 340
                elide: Text.ElideRight
                font.pixelSize: 50
                font.bold: true
                color: Theme.gold
            }
            Rectangle {
                objectName: "Button"
                x: 396
                y: 350
                width: 40
                height: 40
                radius: 20
                color: "transparent"
                border.color: Theme.walletSoft
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: "i"
                    font.pixelSize: 21
                    font.bold: true
                    font.italic: true
                    color: Theme.walletSoft
                }
            }
        }
        GoldButton {
            objectName: "addcash"
            x: 800
            y: 548
            width: 410
            height: 76
            labelSize: 30
            labelId: "text_add_cash"
        }
    }

    ResultPanel {
        titles: ["text_Transaction_id", "text_Deposit_Amount", "text_Bonus", "text_Date"]
    }

    Item {
        objectName: "hit"
        anchors.fill: parent
        visible: false
        Rectangle {
            objectName: "Content"
            x: 820
            y: 420
            width: 360
            height: 100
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
