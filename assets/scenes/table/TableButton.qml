import QtQuick
import "../../ui"
import "../../theme"

// A button of the bar: a gradient pill, its label "Text" and the "mask" that greys it out
// while it cannot be used.
Rectangle {
    id: button
    property alias textId: label.textId
    property color colorTop: "#2f9c6e"
    property color colorBottom: "#17603f"
    width: 112
    height: 50
    radius: 14
    border.color: Theme.gold
    border.width: 2
    gradient: Gradient {
        GradientStop { position: 0.0; color: button.colorTop }
        GradientStop { position: 1.0; color: button.colorBottom }
    }
    Text {
        id: label
        objectName: "Text"
        z: 1 // above the mask, which greys the button, not its label
        property string textId
        anchors.centerIn: parent
        anchors.verticalCenterOffset: ink.offset
        font.pixelSize: 21
        font.bold: true
        color: Theme.text
        style: Text.Raised
        styleColor: Theme.shade
        InkOffset {
            id: ink
            target: label
        }
    }
    Rectangle {
        objectName: "mask"
        anchors.fill: parent
        radius: parent.radius
        color: "#e6b8bfc9" // a light veil: the grey label stays readable on it
        visible: false
    }
}
