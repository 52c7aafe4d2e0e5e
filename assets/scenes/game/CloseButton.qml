import QtQuick

// The round close button in a page's top-right corner.
Rectangle {
    width: 60
    height: 60
    radius: 30
    color: "#0b3626"
    border.color: "#f5c542"
    border.width: 3
    Text {
        anchors.centerIn: parent
        text: "\u2715"
        font.pixelSize: 28
        font.bold: true
        color: "#f5c542"
    }
}
