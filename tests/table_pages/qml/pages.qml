import QtQuick
import "qrc:/assets/scenes/game"
import "qrc:/assets/ui"

// The in-game pages over the table's felt, as the game scene holds them.
Item {
    objectName: "pages"
    width: 1280
    height: 720

    Image {
        anchors.fill: parent
        source: "image://common/table_felt"
        sourceSize: Qt.size(width, height)
    }
    GamePanels {
        objectName: "panelRoot"
        anchors.fill: parent
    }
    MessageLayer {}
}
