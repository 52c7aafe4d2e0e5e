import QtQuick
import "../../theme"

// The withdrawal page: winnings balance, amount with presets, payout mode, the withdraw button;
// an account sheet per mode, a confirmation sheet per mode and the new order's "resultPanel".
WalletPage {
    id: page
    titleId: "text_withdraw_title"

    // a preset amount button, copied under "content/items" once per configured amount
    property Component item: ChoiceChip {
        width: 180
        height: 60
    }

    TopBalance { captionId: "text_winnings_balance" }

    Item {
        objectName: "content"
        anchors.fill: parent

        Card {
            x: 40
            y: 108
            width: 700
            height: 560
            Text {
                property string textId: "text_withdraw_amount"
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
                objectName: "withdrawCount"
                x: 76
                y: 76
                width: 592
                height: 66
                font.pixelSize: 32
                font.bold: true
                inputMethodHints: Qt.ImhDigitsOnly
                maximumLength: 9
                Item {
                    objectName: "tip"
                    y: parent.height + 8
                    width: parent.width
                    height: 26
                    Row {
                        spacing: 8
                        Text {
                            property string textId: "text_withdraw_left"
                            font.pixelSize: 19
                            color: Theme.walletSoft
                        }
                        Text {
                            objectName: "Text"
                            font.pixelSize: 19
                            font.bold: true
                            color: Theme.gold
                        }
                    }
                }
            }
            Flow {
                objectName: "items"
                x: 32
                y: 196
                width: 640
                spacing: 20
            }
            Text {
                property string textId: "text_withdraw_to"
                x: 32
                y: 360
                font.pixelSize: 22
                color: Theme.walletSoft
            }
            Item {
                objectName: "ways"
                x: 32
                y: 400
                width: 640
                height: 64
                ChoiceChip { objectName: "BANK"; x: 0; width: 200; labelId: "text_mode_bank"; markName: "check" }
                ChoiceChip { objectName: "PAYTM"; x: 220; width: 200; labelId: "text_mode_paytm"; markName: "check" }
                ChoiceChip { objectName: "UPI"; x: 440; width: 200; labelId: "text_mode_upi"; markName: "check" }
            }
            Text {
                property string textId: "text_withdraw_note"
                x: 32
                y: 492
                width: 636
                wrapMode: Text.WordWrap
                font.pixelSize: 18
                color: Theme.walletNote
            }
        }

        Card {
            x: 770
            y: 108
            width: 470
            height: 560
            color: Theme.walletSummary
            Text {
                property string textId: "text_withdraw_how"
                x: 30
                y: 26
                font.pixelSize: 24
                font.bold: true
                color: Theme.text
            }
            Column {
                x: 30
                y: 80
                width: 410
                spacing: 18
                Repeater {
                    model: ["text_withdraw_step1", "text_withdraw_step2", "text_withdraw_step3"]
                    Row {
                        spacing: 14
                        Rectangle {
                            width: 40
                            height: 40
                            radius: 20
                            color: Theme.gold
                            Text {
                                anchors.centerIn: parent
                                text: index + 1
                                font.pixelSize: 20
                                font.bold: true
                                color: Theme.walletInk
                            }
                        }
                        Text {
                            property string textId: modelData
                            width: 350
                            wrapMode: Text.WordWrap
                            font.pixelSize: 20
                            color: Theme.walletSoft
                        }
                    }
                }
            }
            GoldButton {
                objectName: "btn_withdraw"
                x: 30
                y: 440
                width: 410
                height: 76
                labelSize: 30
                labelId: "text_withdraw"
            }
        }
    }

    Sheet {
        objectName: "input_bank"
        titleId: "text_bank_details"
        cardHeight: 520
        SheetField { y: 96; captionId: "text_bank_account"; fieldName: "bankInputfiled"; field.maximumLength: 18 }
        SheetField { y: 196; captionId: "text_bank_ifsc"; fieldName: "ifscInputfiled"; field.maximumLength: 11 }
        SheetField { y: 296; captionId: "text_bank_holder"; fieldName: "nameInputfiled"; field.maximumLength: 60 }
        GoldButton { objectName: "confirm"; x: 180; y: 420; labelId: "text_continue" }
    }
    Sheet {
        objectName: "input_paytm"
        titleId: "text_paytm_details"
        cardHeight: 420
        SheetField { y: 96; captionId: "text_paytm_number"; fieldName: "paytmInputfiled"; field.maximumLength: 12 }
        GoldButton { objectName: "confirm"; x: 180; y: 316; labelId: "text_continue" }
    }
    Sheet {
        objectName: "input_upi"
        titleId: "text_upi_details"
        cardHeight: 420
        SheetField { y: 96; captionId: "text_upi_address"; fieldName: "upiInputfiled"; field.maximumLength: 64 }
        GoldButton { objectName: "confirm"; x: 180; y: 316; labelId: "text_continue" }
    }

    // A confirmation sheet covers its mode's account sheet, with the fee note above its
    // buttons.
    component ConfirmSheet: Sheet {
        property alias accountTitleId: accountRow.titleId
        property alias netY: netRow.y
        closable: false
        titleId: "text_confirm_withdrawal"
        InfoRow { objectName: "amount"; x: 40; y: 96; width: 560; titleId: "text_Withdrawal_Amount" }
        InfoRow { id: accountRow; objectName: "account"; x: 40; y: 152; width: 560 }
        // what reaches the account, when the server names its rates
        InfoRow { id: netRow; objectName: "net"; x: 40; y: 208; width: 560; titleId: "text_Withdrawal_Net" }
        Text {
            property string textId: "text_withdraw_fee_note"
            x: 40
            y: parent.height - 168
            width: 560
            wrapMode: Text.WordWrap
            font.pixelSize: 18
            color: Theme.walletNote
        }
        PlainButton { objectName: "cancel"; x: 60; y: parent.height - 96; width: 240; height: 60; labelId: "text_back" }
        GoldButton { objectName: "confirm"; x: 340; y: parent.height - 96; width: 240; height: 60; labelId: "text_confirm" }
    }
    ConfirmSheet {
        objectName: "confirm_bank"
        cardHeight: 580
        netY: 320
        accountTitleId: "text_bank_account"
        InfoRow { objectName: "ifsc"; x: 40; y: 208; width: 560; titleId: "text_bank_ifsc" }
        InfoRow { objectName: "holdername"; x: 40; y: 264; width: 560; titleId: "text_bank_holder" }
    }
    ConfirmSheet {
        objectName: "confirm_paytm"
        cardHeight: 470
        accountTitleId: "text_paytm_number"
    }
    ConfirmSheet {
        objectName: "confirm_upi"
        cardHeight: 470
        accountTitleId: "text_upi_address"
    }

    ResultPanel {
        titles: ["text_Transaction_id", "text_Withdrawal_Amount", "text_Withdrawal_To", "text_Date",
            "text_Commission", "text_tax", "text_Withdrawal_Net"]
    }
}
