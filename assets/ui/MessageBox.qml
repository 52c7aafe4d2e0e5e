import QtQuick
import "../theme"

// A message box: the text "content" and one button "confirm". MessageUI centres a copy of it
// on the message layer.
Item {
    width: 680
    height: 380

    Rectangle {
        x: 0
        y: 8
        width: parent.width
        height: parent.height
        radius: 28
        color: Theme.boxShadow
    }
    Rectangle {
        anchors.fill: parent
        radius: 28
        border.color: Theme.gold
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.boxGreen }
            GradientStop { position: 1.0; color: Theme.panelDeep }
        }
    }
    // A notice badge across the top edge.
    Rectangle {
        x: (parent.width - width) / 2
        y: -30
        width: 60
        height: 60
        radius: 30
        border.color: Theme.goldBadgeRim
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.goldBadgeTop }
            GradientStop { position: 1.0; color: Theme.goldBadgeBottom }
        }
        Text {
            anchors.centerIn: parent
            text: "i"
            font.pixelSize: 34
            font.bold: true
            font.italic: true
            color: Theme.goldInkSoft
        }
    }

    Text {
        objectName: "content"
        x: 48
        y: 48
        width: parent.width - 96
        height: 190
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: 28
        lineHeight: 1.15
        color: Theme.text
    }

    Image {
        objectName: "confirm"
        x: (parent.width - width) / 2
        y: parent.height - height - 36
        width: 240
        height: 80
        source: "image://common/btn_yellow"
        sourceSize: Qt.size(width, height)
        opacity: enabled ? 1 : 0.5
        InkText {
            textId: "text_ok"
            text: "OK"
            font.pixelSize: 32
            font.bold: true
            color: Theme.goldInkSoft
        }
    }
}
