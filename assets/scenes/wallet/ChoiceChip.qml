import QtQuick
import "../../ui"
import "../../theme"

// A selectable chip (a preset amount or a payment way): its label "count" (or plain text) and
// the mark "select" / "check" that the page shows on the chosen one.
Rectangle {
    id: chip
    property alias labelId: labelText.textId
    property alias markName: mark.objectName
    width: 150
    height: 64
    radius: 16
    color: mark.visible ? Theme.walletSelected : Theme.walletTile
    border.color: mark.visible ? Theme.gold : Theme.walletLine
    border.width: 2
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: ink.offset
        InkOffset {
            id: ink
            target: labelText
        }
        Text {
            id: labelText
            property string textId
            objectName: "count"
            width: Math.min(implicitWidth, chip.width - 16)
            elide: Text.ElideRight
            font.pixelSize: 24
            font.bold: true
            color: Theme.text
        }
    }
    Rectangle {
        id: mark
        objectName: "select"
        x: parent.width - 26
        y: -8
        width: 30
        height: 30
        radius: 15
        color: Theme.gold
        visible: false
        Text {
            anchors.centerIn: parent
            text: "\u2713"
            font.pixelSize: 18
            font.bold: true
            color: Theme.walletInk
        }
    }
}
