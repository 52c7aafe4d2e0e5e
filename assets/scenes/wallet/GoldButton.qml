import QtQuick
import "../../theme"

// The main action of a form: a gold pill with a dark label (textId or plain text).
Rectangle {
    property alias labelId: label.textId
    property alias label: label.text
    property alias labelSize: label.font.pixelSize
    width: 280
    height: 64
    radius: height / 2
    opacity: enabled ? 1 : 0.5
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#ffd866" }
        GradientStop { position: 1.0; color: Theme.goldDeep }
    }
    border.color: "#fff0b3"
    border.width: 1
    PillLabel {
        id: label
        width: parent.width - 24
        font.pixelSize: 26
        color: "#3a2500"
    }
}
