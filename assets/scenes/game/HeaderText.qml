import QtQuick
import "../../theme"

// A column header of a page's table.
Text {
    property string textId
    font.pixelSize: 20
    font.bold: true
    color: Theme.gold
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
