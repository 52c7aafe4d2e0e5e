import QtQuick
import QtQuick.Controls.Basic

// A text input of a wallet form with its error line "error" below it. The placeholder is set by
// the page (placeholderText); the error line shows whatever text the page gives it.
TextField {
    id: field
    property alias errorVisible: errorLine.visible
    width: 420
    height: 62
    leftPadding: 20
    rightPadding: 20
    font.pixelSize: 26
    color: Theme.text
    placeholderTextColor: "#6f93a8"
    selectionColor: Theme.gold
    selectedTextColor: Theme.ink
    background: Rectangle {
        radius: 14
        color: "#0a2130"
        border.color: field.activeFocus ? Theme.gold : Theme.line
        border.width: 2
    }
    Text {
        id: errorLine
        objectName: "error"
        y: parent.height + 4
        width: parent.width
        elide: Text.ElideRight
        font.pixelSize: 18
        color: Theme.red
    }
}
