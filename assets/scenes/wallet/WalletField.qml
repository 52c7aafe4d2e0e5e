import QtQuick
import QtQuick.Controls.Basic
import "../../theme"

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
    placeholderTextColor: Theme.walletFaint
    selectionColor: Theme.gold
    selectedTextColor: Theme.walletInk
    background: Rectangle {
        radius: 14
        color: Theme.walletField
        border.color: field.activeFocus ? Theme.gold : Theme.walletLine
        border.width: 2
    }
    Text {
        id: errorLine
        objectName: "error"
        y: parent.height + 4
        width: parent.width
        elide: Text.ElideRight
        font.pixelSize: 18
        color: Theme.negative
    }
}
