import QtQuick
import "../../theme"

// A full-screen wallet page: the backdrop, the top bar with the back button "close" and the
// page title; the page's own elements go into it. Hidden until its page opens it.
Item {
    id: page
    property alias titleId: title.textId
    default property alias body: holder.data
    width: 1280
    height: 720
    visible: false

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#0f3a52" }
            GradientStop { position: 0.55; color: Theme.walletInk }
            GradientStop { position: 1.0; color: Theme.walletNight }
        }
    }
    Rectangle {
        width: parent.width
        height: 84
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#134a66" }
            GradientStop { position: 1.0; color: "#0d2f44" }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: Theme.goldRule
        }
    }
    Rectangle {
        objectName: "close"
        x: 20
        y: 14
        width: 56
        height: 56
        radius: 28
        color: Theme.walletIconButton
        border.color: Theme.gold
        border.width: 2
        Text {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -2
            text: "\u2039"
            font.pixelSize: 44
            font.bold: true
            color: Theme.gold
        }
    }
    Text {
        id: title
        property string textId
        x: 96
        y: 0
        height: 84
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 32
        font.bold: true
        color: Theme.text
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
