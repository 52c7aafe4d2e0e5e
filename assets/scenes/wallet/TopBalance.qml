import QtQuick
import "../../theme"

// The right end of a page's top bar: the balance pill "currentCoin" with its amount "coin" and
// the support button "service".
Item {
    objectName: "top"
    property alias captionId: caption.textId
    x: 700
    y: 0
    width: 580
    height: 84
    Rectangle {
        objectName: "currentCoin"
        x: 150
        y: 16
        width: 300
        height: 52
        radius: 26
        color: Theme.walletField
        border.color: Theme.gold
        border.width: 2
        // the caption stands on the amount's baseline
        Text {
            id: caption
            property string textId
            x: 20
            anchors.baseline: coin.baseline
            width: 120
            elide: Text.ElideRight
            font.pixelSize: 18
            color: Theme.walletSoft
        }
        Text {
            id: coin
            objectName: "coin"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 26
            font.bold: true
            color: Theme.gold
        }
    }
    Rectangle {
        objectName: "service"
        x: 466
        y: 16
        width: 96
        height: 52
        radius: 26
        color: Theme.walletIconButton
        border.color: Theme.walletSecondary
        border.width: 2
        PillLabel {
            textId: "text_service"
            width: parent.width - 12
            font.pixelSize: 18
            color: Theme.walletSecondary
        }
    }
}
