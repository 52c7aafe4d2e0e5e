import QtQuick
import "../ui"
import "wallet"
import "../theme"

// The wallet scene: the wallet's pages under "panel_root" (home and balances, deposit,
// withdrawal, transactions, KYC), the pickers under "select_ui" above them, and the message
// layer on top. The controller (WalletScene) opens the pages and sets every text that changes;
// static texts carry a textId.
Item {
    objectName: "wallet"
    width: 1280
    height: 720

    Rectangle {
        anchors.fill: parent
        color: Theme.walletNight
    }

    Item {
        objectName: "panel_root"
        anchors.fill: parent
        Rectangle {
            objectName: "block"
            anchors.fill: parent
            color: "transparent"
            visible: false
        }
        BalancePage { objectName: "panel_total" }
        RechargePage { objectName: "panel_recharge" }
        WithdrawPage { objectName: "panel_withdraw" }
        TransactionPage { objectName: "panel_detail" }
        KycPage { objectName: "panel_kyc" }
    }

    Pickers { }

    MessageLayer { }
}
