import QtQuick
import QtQuick.Controls.Basic
import "../../theme"

// The KYC page: three tabs ("toggles": profile, kyc, address) beside the views of the chosen
// tab: mobile and e-mail, the PAN form or its state, the address form or its state.
WalletPage {
    titleId: "text_kyc_title"

    Column {
        objectName: "toggles"
        x: 40
        y: 112
        spacing: 16
        TabToggle { objectName: "profile"; step: "1"; labelId: "text_kyc_tab_profile"; checked: true }
        TabToggle { objectName: "kyc"; step: "2"; labelId: "text_kyc_tab_pan" }
        TabToggle { objectName: "address"; step: "3"; labelId: "text_kyc_tab_address" }
    }
    Text {
        property string textId: "text_kyc_why"
        x: 40
        y: 440
        width: 290
        wrapMode: Text.WordWrap
        font.pixelSize: 18
        color: Theme.walletNote
    }

    component Caption: Text {
        property string textId
        font.pixelSize: 20
        color: Theme.walletSoft
    }

    Card {
        x: 360
        y: 108
        width: 880
        height: 580

        // --- mobile number and e-mail
        Item {
            objectName: "view_profile"
            anchors.fill: parent
            Caption { x: 48; y: 36; textId: "text_kyc_mobile" }
            // the hints read green beside a verified number or address, amber while one is missing
            Text { objectName: "text_mobile_hint"; x: 48; y: 66; font.pixelSize: 20; font.bold: true; color: mobileNumber.visible ? Theme.positive : Theme.gold }
            Text { id: mobileNumber; objectName: "text_mobile"; x: 48; y: 104; font.pixelSize: 34; font.bold: true; color: Theme.text }
            Caption { id: pinCaption; x: 48; y: 66; textId: "text_pin_sent_to"; visible: verifyText.visible }
            // the number the PIN went to, after its caption; cancel sits beside the verify button
            Text {
                id: verifyText
                objectName: "text_mobile_verify"
                x: pinCaption.x + pinCaption.implicitWidth + 10
                y: 66
                visible: false
                font.pixelSize: 20
                font.bold: true
                color: Theme.gold
                PlainButton { objectName: "btn_cnacel"; x: 716 - verifyText.x; y: 34; width: 150; height: 62; labelSize: 20; labelId: "text_cancel" }
            }
            WalletField {
                objectName: "MobileInputField"
                x: 48
                y: 100
                width: 420
                inputMethodHints: Qt.ImhDigitsOnly
                maximumLength: 12
            }
            GoldButton { objectName: "btn_mobile_otp"; x: 500; y: 100; width: 260; height: 62; labelSize: 22; labelId: "text_Send_OTP" }
            GoldButton { objectName: "btn_mobile_verify"; x: 500; y: 100; width: 200; height: 62; labelSize: 22; labelId: "text_verify"; visible: false }
            PlainButton { objectName: "btn_mobile_change"; x: 500; y: 100; width: 200; height: 56; labelId: "text_change" }
            Text { objectName: "text_mobile_error"; x: 48; y: 170; width: 760; elide: Text.ElideRight; font.pixelSize: 18; color: Theme.negative }

            Rectangle { x: 48; y: 236; width: 784; height: 1; color: Theme.walletLine }

            Caption { x: 48; y: 270; textId: "text_kyc_email" }
            Text { objectName: "text_emil_hint"; x: 48; y: 300; font.pixelSize: 20; font.bold: true; color: emailAddress.visible ? Theme.positive : Theme.gold }
            Text { id: emailAddress; objectName: "text_emil"; x: 48; y: 338; width: 440; elide: Text.ElideRight; font.pixelSize: 30; font.bold: true; color: Theme.text }
            WalletField {
                objectName: "emilInputField"
                x: 48
                y: 334
                width: 420
                font.pixelSize: 22
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                maximumLength: 120
            }
            GoldButton { objectName: "btn_emil_otp"; x: 500; y: 334; width: 260; height: 62; labelSize: 22; labelId: "text_bind_email" }
            PlainButton { objectName: "btn_emil_change"; x: 500; y: 334; width: 200; height: 56; labelId: "text_change" }
            Text { objectName: "text_emil_error"; x: 48; y: 404; width: 760; elide: Text.ElideRight; font.pixelSize: 18; color: Theme.negative }
        }

        // --- PAN card
        Item {
            objectName: "view_document"
            anchors.fill: parent
            visible: false
            Caption { x: 48; y: 30; textId: "text_kyc_name" }
            WalletField { objectName: "input_name"; x: 48; y: 60; width: 784; maximumLength: 60 }
            Caption { x: 48; y: 162; textId: "text_kyc_pan" }
            WalletField { objectName: "input_pan"; x: 48; y: 192; width: 380; maximumLength: 10; font.capitalization: Font.AllUppercase }
            Caption { x: 460; y: 162; textId: "text_kyc_dob" }
            DropButton {
                objectName: "input_birth"
                x: 460
                y: 192
                width: 372
                height: 62
                Text { objectName: "error"; y: parent.height + 4; font.pixelSize: 18; color: Theme.negative }
            }
            CheckBox {
                id: agree
                objectName: "Toggle"
                x: 48
                y: 310
                width: 784
                padding: 0
                spacing: 16
                text: ""
                indicator: Rectangle {
                    x: agree.leftPadding
                    y: (agree.height - height) / 2
                    width: 36
                    height: 36
                    radius: 9
                    color: agree.checked ? Theme.gold : Theme.walletField
                    border.color: agree.checked ? Theme.gold : Theme.walletLine
                    border.width: 2
                    Text {
                        anchors.centerIn: parent
                        visible: agree.checked
                        text: "\u2713"
                        font.pixelSize: 24
                        font.bold: true
                        color: Theme.walletInk
                    }
                }
                contentItem: Text {
                    property string textId: "text_kyc_agree"
                    leftPadding: agree.indicator.width + agree.spacing
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 20
                    color: Theme.walletSoft
                }
            }
            GoldButton { objectName: "submit"; x: 292; y: 440; width: 300; labelId: "text_submit" }
        }
        KycResult { objectName: "view_verify_result" }

        // --- address proof
        Item {
            objectName: "view_address"
            anchors.fill: parent
            visible: false
            Caption { x: 48; y: 30; textId: "text_kyc_proof" }
            DropButton {
                objectName: "input_proof"
                x: 48
                y: 60
                width: 380
                height: 62
                Text { objectName: "error"; y: parent.height + 4; font.pixelSize: 18; color: Theme.negative }
            }
            Caption { x: 460; y: 30; textId: "text_kyc_number" }
            WalletField { objectName: "input_number"; x: 460; y: 60; width: 372; maximumLength: 30 }
            Caption { x: 48; y: 166; textId: "text_kyc_address" }
            WalletField { objectName: "input_detail"; x: 48; y: 196; width: 784; maximumLength: 200 }
            Caption { x: 48; y: 302; textId: "text_kyc_state" }
            DropButton {
                objectName: "input_state"
                x: 48
                y: 332
                width: 380
                height: 62
                Text { objectName: "error"; y: parent.height + 4; font.pixelSize: 18; color: Theme.negative }
            }
            GoldButton { objectName: "submit"; x: 292; y: 440; width: 300; labelId: "text_submit" }
        }
        KycResult { objectName: "view_address_result" }
    }
}
