import QtQuick

// Elements for the control session's tests: a button under a text, a field, a target under a
// transparent veil, a hidden element, a row of overlapping cards, a surface whose pile has no
// handler of its own, a list of rows sharing one name and a button to disable.
Item {
    objectName: "controls"
    width: 1280
    height: 720

    MouseArea {
        objectName: "button"
        property int taps: 0
        x: 100
        y: 100
        width: 200
        height: 80
        onClicked: taps += 1
    }
    // A sibling drawn over the whole button, as a marker's text lies over its choice.
    Text {
        objectName: "label"
        x: 100
        y: 100
        width: 200
        height: 80
        text: "Press me"
    }
    Item {
        Item {
            objectName: "inner"
            x: 100
            y: 300
            width: 10
            height: 10
        }
    }
    TextInput {
        objectName: "field"
        property int ended: 0
        x: 400
        y: 100
        width: 300
        height: 40
        onEditingFinished: ended += 1
    }
    MouseArea {
        objectName: "target"
        x: 800
        y: 100
        width: 100
        height: 100

        Text {
            objectName: "caption"
            text: "Go"
        }
    }
    MouseArea {
        objectName: "veil"
        x: 780
        y: 80
        width: 140
        height: 140
        opacity: 0
    }
    MouseArea {
        objectName: "off"
        x: 1000
        y: 100
        width: 100
        height: 50
    }
    Item {
        objectName: "hidden"
        visible: false
        width: 10
        height: 10
    }
    MouseArea {
        objectName: "cardA"
        property int presses: 0
        x: 100
        y: 500
        width: 100
        height: 140
        onPressed: presses += 1
    }
    MouseArea {
        objectName: "cardB"
        x: 150
        y: 500
        width: 100
        height: 140
    }
    Item {
        objectName: "surface"
        x: 400
        y: 300
        width: 400
        height: 300

        Item {
            objectName: "pile"
            x: 100
            y: 100
            width: 70
            height: 96
        }
    }
    Column {
        objectName: "rows"
        x: 900
        y: 300

        Repeater {
            model: 3
            MouseArea {
                objectName: "row"
                property int taps: 0
                width: 200
                height: 50
                onClicked: taps += 1
            }
        }
    }
}
