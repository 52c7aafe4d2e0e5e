import QtQuick
import "../../theme"

// The round close button in a page's top-right corner.
Rectangle {
    width: 60
    height: 60
    radius: 30
    color: Theme.panelDeep
    border.color: Theme.gold
    border.width: 3
    Text {
        anchors.centerIn: parent
        text: "\u2715"
        font.pixelSize: 28
        font.bold: true
        color: Theme.gold
    }
}
