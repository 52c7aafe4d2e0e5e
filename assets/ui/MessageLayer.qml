import QtQuick
import "../theme"

// The message layer of a scene: MessageUI (C++) makes message boxes, questions and toasts under
// it. "block" dims the scene and takes the taps while a box is open. Put it last in the scene
// so that it lies above everything else.
Item {
    objectName: "MessageUI"
    anchors.fill: parent
    z: 1000

    Rectangle {
        objectName: "block"
        anchors.fill: parent
        color: Theme.dim
        visible: false
    }
}
