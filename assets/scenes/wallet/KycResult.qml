import QtQuick
import "../../theme"

// The state of a submitted document: badge "status", "text_status", "text_msg", "btn_resubmit".
Item {
    anchors.fill: parent
    visible: false
    StatusIcons {
        id: badges
        review: true
        x: (parent.width - width) / 2
        y: 110
    }
    Text {
        objectName: "text_status"
        y: 260
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 32
        font.bold: true
        color: badges.tone
    }
    Text {
        objectName: "text_msg"
        x: 60
        y: 314
        width: parent.width - 120
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 22
        color: Theme.walletSoft
    }
    GoldButton {
        objectName: "btn_resubmit"
        x: (parent.width - width) / 2
        y: 430
        labelId: "text_resubmit"
        visible: false
    }
}
