import QtQuick
import "qrc:/assets/ui"

Item {
    objectName: "pages"

    Rectangle {
        objectName: "block"
        anchors.fill: parent
        color: "#80000000"
        visible: false
    }
    Rectangle {
        objectName: "page_a"
        x: 440; y: 160; width: 400; height: 400
        visible: false
        Rectangle { objectName: "close"; x: 340; y: 10; width: 50; height: 50 }
    }
    Rectangle {
        objectName: "page_b"
        x: 40; y: 40; width: 200; height: 200
        visible: false
    }
    Rectangle {
        objectName: "slide"
        x: 1280; y: 0; width: 400; height: 720
        visible: false
    }
    Item {
        objectName: "no_block_root"
        anchors.fill: parent
        Rectangle { objectName: "orphan"; width: 10; height: 10; visible: false }
    }
    // A line in the middle of the scene, where a toast would be centred.
    Text {
        objectName: "label"
        x: 440; y: 344; width: 400; height: 32
        text: "A label in the middle"
        font.pixelSize: 24
    }
    MessageLayer {}
}
