import QtQuick
import "../../theme"

// A round red close button with a white cross.
Rectangle {
    property alias glyph: mark.text
    width: 60
    height: 60
    radius: 30
    border.color: Theme.badgeRim
    border.width: 3
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.closeTop }
        GradientStop { position: 1.0; color: Theme.closeBottom }
    }
    Text {
        id: mark
        anchors.centerIn: parent
        text: "\u2715"
        font.pixelSize: 28
        font.bold: true
        color: Theme.text
    }
}
