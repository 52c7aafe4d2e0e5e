import QtQuick
import "../../ui"
import "../../theme"

// A page over the whole panel root (taps beside its card go nowhere) holding one card.
Item {
    default property alias content: card.data
    anchors.fill: parent
    visible: false
    PanelCard { id: card }
}
