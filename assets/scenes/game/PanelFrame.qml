import QtQuick
import "../../theme"

// The card every in-game page draws itself on: a soft shadow, a felt-green body with a gold
// rim and a thin rule under the header. Pages start hidden; their controllers open them.
Item {
    id: frame
    property int headerHeight: 76
    visible: false

    Rectangle {
        x: 0
        y: 10
        width: parent.width
        height: parent.height
        radius: 30
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: 30
        border.color: Theme.gold
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.gamePageGreen }
            GradientStop { position: 0.55; color: Theme.gamePageMiddle }
            GradientStop { position: 1.0; color: Theme.gamePageDeep }
        }
    }
    Rectangle {
        x: 28
        y: frame.headerHeight
        width: parent.width - 56
        height: 2
        color: "#50f5c542"
    }
}
