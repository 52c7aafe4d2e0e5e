import QtQuick
import "../theme"

// A toast: one line "text_msg" on a dark pill that fits the text. MessageUI puts a copy of it
// on the message layer where it covers nothing; it takes no taps.
Item {
    width: 1040
    height: 60

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, label.implicitWidth + 96)
        height: parent.height
        radius: height / 2
        color: "#d9101814"
        border.color: Theme.goldRimSoft
        border.width: 2
    }
    Text {
        id: label
        objectName: "text_msg"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 96)
        elide: Text.ElideRight
        font.pixelSize: 26
        color: Theme.text
    }
}
