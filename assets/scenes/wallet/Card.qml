import QtQuick
import "../../theme"

// A raised card of the wallet: rounded, a soft shadow and a thin light rim.
Item {
    default property alias body: face.data
    property alias color: face.color
    Rectangle {
        x: 0
        y: 6
        width: parent.width
        height: parent.height
        radius: 22
        color: "#66000000"
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: 22
        color: Theme.walletCard
        border.color: Theme.walletLine
        border.width: 2
    }
}
