import QtQuick

// A label row of a sheet: title "Texttitle" on the left, value "value" on the right.
Item {
    property alias titleId: titleText.textId
    width: 520
    height: 48
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#2b5d78"
    }
    Text {
        id: titleText
        objectName: "Texttitle"
        property string textId
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.45
        elide: Text.ElideRight
        font.pixelSize: 21
        color: Theme.soft
    }
    Text {
        objectName: "value"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        width: parent.width * 0.55
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideMiddle
        font.pixelSize: 22
        font.bold: true
        color: Theme.text
    }
}
