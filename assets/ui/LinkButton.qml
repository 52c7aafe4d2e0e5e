import QtQuick

// A text link (forgot password, register, back to sign-in).
Item {
    property alias labelId: linkText.textId
    width: linkText.implicitWidth + 24
    height: 48
    Text {
        id: linkText
        property string textId
        anchors.centerIn: parent
        anchors.verticalCenterOffset: ink.offset
        font.pixelSize: 22
        font.underline: true
        color: "#f5d27a"
        InkOffset {
            id: ink
            target: linkText
        }
    }
}
