import QtQuick
import "../../theme"

// A secondary action: an outlined pill with a light label.
Rectangle {
    property alias labelId: label.textId
    property alias label: label.text
    property alias labelSize: label.font.pixelSize
    property color tint: Theme.gold
    width: 200
    height: 56
    radius: height / 2
    color: Theme.walletButton
    border.color: tint
    border.width: 2
    opacity: enabled ? 1 : 0.5
    PillLabel {
        id: label
        width: parent.width - 20
        font.pixelSize: 22
        color: parent.tint
    }
}
