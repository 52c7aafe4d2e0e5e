import QtQuick
import "../../theme"

// The dropped-down card of a picker with the centre band that marks the current entry.
Item {
    default property alias body: holder.data
    visible: false
    Rectangle {
        x: 0
        y: 6
        width: parent.width
        height: parent.height
        radius: 18
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "#0d2a3c"
        border.color: Theme.gold
        border.width: 2
    }
    Rectangle {
        x: 10
        y: 10 + 70
        width: parent.width - 20
        height: 70
        radius: 12
        color: Theme.walletSelected
        border.color: Theme.goldRimSoft
        border.width: 1
    }
    Item {
        id: holder
        x: 10
        y: 10
        width: parent.width - 20
        height: parent.height - 20
    }
}
