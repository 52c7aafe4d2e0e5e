import QtQuick

// A round red close button with a white cross.
Rectangle {
    property alias glyph: mark.text
    width: 60
    height: 60
    radius: 30
    border.color: "#ffffff"
    border.width: 3
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#f25a4a" }
        GradientStop { position: 1.0; color: "#a31d12" }
    }
    Text {
        id: mark
        anchors.centerIn: parent
        text: "\u2715"
        font.pixelSize: 28
        font.bold: true
        color: "#ffffff"
    }
}
