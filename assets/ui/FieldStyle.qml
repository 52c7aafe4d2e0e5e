import QtQuick
import QtQuick.Controls.Basic
import "../theme"

// A borderless text field filling its input well.
TextField {
    anchors.fill: parent
    leftPadding: 20
    rightPadding: 20
    font.pixelSize: 28
    color: Theme.text
    selectionColor: Theme.selection
    selectedTextColor: Theme.ink
    background: null
}
