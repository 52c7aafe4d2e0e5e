import QtQuick
import QtQuick.Controls

// Elements for the Node tests. The panel's centre is the canvas centre.
Item {
    objectName: "nodes"
    width: 1280
    height: 720

    Item {
        objectName: "panel"
        x: 340
        y: 160
        width: 600
        height: 400

        Rectangle {
            objectName: "box"
            x: 100
            y: 50
            width: 100
            height: 60
            color: "steelblue"
        }
        Column {
            x: 400
            y: 300
            Row {
                Text {
                    objectName: "label"
                    text: "hello"
                }
                Text {
                    objectName: "dup"
                    text: "deeper"
                }
            }
        }
        Item {
            objectName: "named"
            Item { objectName: "deep" }
        }
        Item {
            objectName: "dup"
            property string which: "near"
        }
        Rectangle {
            objectName: "bound"
            width: 50; height: 50
            x: parent.width - width
            opacity: parent.width > 100 ? 1 : 0.5
        }
    }

    // Three overlapping buttons, later ones on top.
    Rectangle {
        objectName: "btn"
        x: 100; y: 560; width: 120; height: 60
        color: enabled ? "green" : "grey"
        Rectangle {
            objectName: "badge"
            x: 80; y: 0; width: 40; height: 20
        }
    }
    Rectangle {
        objectName: "under"
        x: 300; y: 560; width: 120; height: 60
    }
    Rectangle {
        objectName: "over"
        x: 300; y: 560; width: 120; height: 60
        opacity: 0.5
    }

    Item {
        objectName: "list"
        x: 700; y: 500; width: 400; height: 200
        property Component item_row: Component {
            Rectangle {
                width: 200; height: 40
                color: "tan"
                Text { objectName: "text_label"; text: "row" }
            }
        }
        property int notATemplate: 3
    }

    Item {
        objectName: "order"
        Item { objectName: "a" }
        Item { objectName: "b" }
        Item { objectName: "c" }
    }

    TextInput {
        objectName: "input"
        x: 20; y: 20; width: 300; height: 40
        font.pixelSize: 24
    }
    Switch {
        objectName: "toggle"
        x: 400; y: 20
    }
    Flickable {
        objectName: "scroll"
        x: 900; y: 20; width: 200; height: 200
        contentHeight: 1000
        clip: true
        Item { objectName: "content"; width: 200; height: 1000 }
    }
    Image {
        objectName: "pic"
        x: 20; y: 200; width: 100; height: 140
    }
}
