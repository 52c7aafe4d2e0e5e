import QtQuick

// A borderless text field filling its input well. A plain text input, as the Basic style's field
// draws it with no background (the same padding and centring): the sign-in scene needs no
// controls style at all.
TextInput {
    anchors.fill: parent
    leftPadding: 20
    rightPadding: 20
    topPadding: 6
    bottomPadding: 6
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: 28
    color: "#ffffff"
    selectionColor: "#c9a23a"
    selectedTextColor: "#0a2a1e"
}
