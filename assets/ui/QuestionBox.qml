import QtQuick
import "../theme"

// A question box: the text "content", the answers "yes" and "no", and "close_btn" in the
// corner. MessageUI centres a copy of it on the message layer.
Item {
    width: 720
    height: 400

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

    Text {
        objectName: "content"
        x: 60
        y: 56
        width: parent.width - 120
        height: 200
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: 28
        lineHeight: 1.15
        color: Theme.text
    }

    Image {
        objectName: "no"
        x: parent.width / 2 - width - 24
        y: parent.height - height - 36
        width: 240
        height: 80
        source: "image://common/btn_grey"
        sourceSize: Qt.size(width, height)
        InkText {
            textId: "text_no"
            text: "NO"
            font.pixelSize: 32
            font.bold: true
            color: "#26292e"
        }
    }
    Image {
        objectName: "yes"
        x: parent.width / 2 + 24
        y: parent.height - height - 36
        width: 240
        height: 80
        source: "image://common/btn_green"
        sourceSize: Qt.size(width, height)
        InkText {
            textId: "text_yes"
            text: "YES"
            font.pixelSize: 32
            font.bold: true
            color: Theme.text
        }
    }

    Rectangle {
        objectName: "close_btn"
        x: parent.width - width / 2 - 18
        y: -height / 2 + 18
        width: 64
        height: 64
        radius: 32
        color: "#b8323a"
        border.color: Theme.gold
        border.width: 3
        Text {
            anchors.centerIn: parent
            text: "\u2715"
            font.pixelSize: 30
            font.bold: true
            color: Theme.text
        }
    }
}
