import QtQuick
import "../../ui"
import "../../theme"

// The card on the right that every account panel draws itself on.
Item {
    x: 676
    y: 96
    width: 540
    height: 588
    Rectangle {
        x: 0
        y: 10
        width: parent.width
        height: parent.height
        radius: 32
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: 32
        border.color: Theme.gold
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.panelGreen }
            GradientStop { position: 1.0; color: Theme.panelDeep }
        }
    }
    Rectangle {
        x: 28
        y: 92
        width: parent.width - 56
        height: 2
        color: Theme.goldRule
    }
}
