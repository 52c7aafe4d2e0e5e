import QtQuick
import "../../theme"

// A sheet over its page: the page dims and a centred card holds the sheet's elements. With
// `closable` the card's top bar carries the close button "top/close".
Item {
    id: sheet
    property alias titleId: sheetTitle.textId
    property bool closable: true
    property alias cardHeight: card.height
    default property alias body: card.body
    anchors.fill: parent
    visible: false
    Rectangle {
        anchors.fill: parent
        color: Theme.sheetDim
    }
    Card {
        id: card
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: 640
        height: 460
        color: Theme.walletSheet
        Item {
            objectName: "top"
            width: parent.width
            height: 76
            Text {
                id: sheetTitle
                property string textId
                x: 32
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 28
                font.bold: true
                color: Theme.text
            }
            Rectangle {
                objectName: "close"
                visible: sheet.closable
                x: parent.width - 64
                y: 14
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
            Rectangle {
                anchors.bottom: parent.bottom
                x: 24
                width: parent.width - 48
                height: 1
                color: Theme.walletLine
            }
        }
    }
}
