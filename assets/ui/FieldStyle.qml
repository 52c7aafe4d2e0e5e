import QtQuick
import QtQuick.Controls.Basic

// A borderless text field filling its input well.
TextField {
    anchors.fill: parent
    leftPadding: 20
    rightPadding: 20
    font.pixelSize: 28
    color: "#ffffff"
    selectionColor: "#c9a23a"
    selectedTextColor: "#0a2a1e"
    background: null
}
