import QtQuick
import "../ui"

// Placeholder until this screen is built: shows the scene's name.
Item {
    objectName: "hall"
    width: 1280
    height: 720

    Rectangle {
        anchors.fill: parent
        color: "#0f5a3f"
    }

    Text {
        objectName: "title"
        anchors.centerIn: parent
        text: "hall"
        font.pixelSize: 64
        color: "#f5c542"
    }

    MessageLayer {}
}
