import QtQuick
import "../../ui"
import "../../theme"

// The title across the top of a panel card.
Text {
    y: 26
    width: 540
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: 38
    font.bold: true
    color: Theme.gold
    style: Text.Raised
    styleColor: Theme.goldInkSoft
}
