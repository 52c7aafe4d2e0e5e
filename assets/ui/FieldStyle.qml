import QtQuick
import "../theme"

// A borderless text field filling its input well: a plain text input, drawn and reached as the
// Basic style's field without a background (the same padding and centring, Tab moves to it), so
// that the sign-in scene needs no controls style at all.
TextInput {
    anchors.fill: parent
    activeFocusOnTab: true
    leftPadding: 20
    rightPadding: 20
    topPadding: 6
    bottomPadding: 6
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: 28
    color: Theme.text
    selectionColor: Theme.selection
    selectedTextColor: Theme.ink
}
