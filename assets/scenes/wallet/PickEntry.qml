import QtQuick
import "../../theme"

// One entry of a picker wheel: 70 units high, its text "Text" centred.
Item {
    width: 140
    height: 70
    Text {
        objectName: "Text"
        anchors.centerIn: parent
        font.pixelSize: 28
        font.bold: true
        color: Theme.text
    }
}
