import QtQuick
import "../../theme"

// A label row of a sheet: title "Texttitle" on the left, value "value" on the right.
Item {
    property alias titleId: titleText.textId
    width: 520
    height: 48
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.walletLine
    }
    Text {
        id: titleText
        objectName: "Texttitle"
        property string textId
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width * 0.5)
        elide: Text.ElideRight
        font.pixelSize: 21
        color: Theme.walletSoft
    }
    // A long value (an id, an account) shrinks to fit beside the title before it is shortened.
    Text {
        objectName: "value"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        width: parent.width - titleText.width - 16
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 15
        elide: Text.ElideMiddle
        font.pixelSize: 22
        font.bold: true
        color: Theme.text
    }
}
