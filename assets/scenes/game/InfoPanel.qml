import QtQuick
import "../../theme"

// The table information page "info": one line per fact, a label and its value "text". The
// controller fills the table, game and fee lines; the others are the rules every table has.
PanelFrame {
    x: 290
    y: 60
    width: 700
    height: 600
    headerHeight: 84

    component Line: Text {
        property string textId
        property alias valueId: value.textId
        x: 60
        width: 580
        height: 52
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 24
        color: "#cfe9dc"
        Rectangle {
            y: parent.height - 1
            width: parent.width
            height: 1
            color: Theme.hairline
        }
        Text {
            id: value
            objectName: "text"
            property string textId
            x: 250
            width: 330
            height: parent.height
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: 24
            font.bold: true
            color: Theme.text
        }
    }

    Text {
        property string textId: "text_info_title"
        x: 40
        y: 18
        height: 52
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 32
        font.bold: true
        color: Theme.gold
    }
    CloseButton {
        objectName: "close"
        x: parent.width - width - 18
        y: 12
    }
    Line { objectName: "tableid"; y: 100; textId: "text_info_table" }
    Line { objectName: "gameid"; y: 154; textId: "text_info_game" }
    Line { objectName: "free"; y: 208; textId: "text_entry_score" }
    Line { objectName: "number"; y: 262; textId: "text_info_decks"; valueId: "text_info_decks_value" }
    Line { objectName: "printed"; y: 316; textId: "text_info_printed"; valueId: "text_info_printed_value" }
    Line { objectName: "jokers"; y: 370; textId: "text_info_jokers"; valueId: "text_info_jokers_value" }
    Line { objectName: "var"; y: 424; textId: "text_info_variant"; valueId: "text_info_variant_value" }
    Line { objectName: "drop"; y: 478; textId: "text_info_drop"; valueId: "text_info_drop_value" }
}
