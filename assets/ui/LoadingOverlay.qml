import QtQuick
import "../theme"

// The loading overlay: an input blocker, a dimmed background and a spinner. All three start
// hidden; the Loading controller shows them while the game server is slow to answer.
Item {
    anchors.fill: parent
    z: 900

    MouseArea {
        objectName: "block"
        anchors.fill: parent
        visible: false
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    Rectangle {
        objectName: "back"
        anchors.fill: parent
        visible: false
        color: Theme.veil
    }

    Item {
        objectName: "animal"
        anchors.centerIn: parent
        width: 96
        height: 96
        visible: false

        Repeater {
            model: 10
            Rectangle {
                required property int index
                width: 10
                height: 26
                radius: 5
                color: Theme.gold
                opacity: 0.25 + 0.75 * index / 9
                x: parent.width / 2 - width / 2
                y: 0
                transform: Rotation {
                    origin.x: 5
                    origin.y: 48
                    angle: index * 36
                }
            }
        }
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: parent.visible
        }
    }
}
