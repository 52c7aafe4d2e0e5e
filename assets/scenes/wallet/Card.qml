import QtQuick

// A raised card of the wallet: rounded, a soft shadow and a thin light rim.
Item {
    default property alias body: face.data
    property alias color: face.color
    property alias rim: face.border.color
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
        color: Theme.card
        border.color: Theme.line
        border.width: 2
    }
}
