import QtQuick
import "../../ui"
import "../../theme"

// The practice chooser: a variant ("select/point", "select/pool", "select/deal" with the marker
// "select/toggle"), a table size ("two", "six" with the marker "check") and the play button.
HallPage {
    titleId: "text_practice_title"
    cardWidth: 760
    cardHeight: 470

    component Choice: Rectangle {
        property alias labelId: label.textId
        width: 200
        height: 76
        radius: 20
        color: Theme.ink
        border.color: Theme.line
        border.width: 2
        Text {
            id: label
            property string textId
            anchors.centerIn: parent
            anchors.verticalCenterOffset: labelInk.offset
            font.pixelSize: 26
            font.bold: true
            color: Theme.paleText
            InkOffset {
                id: labelInk
                target: label
            }
        }
    }
    // The marker over the chosen button: gold, with the chosen name in its "Text".
    component Marker: Rectangle {
        width: 208
        height: 84
        radius: 22
        border.color: Theme.goldButtonRim
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.goldButtonTop }
            GradientStop { position: 1.0; color: Theme.goldButtonBottom }
        }
        Text {
            objectName: "Text"
            anchors.centerIn: parent
            font.pixelSize: 28
            font.bold: true
            color: Theme.goldInk
        }
    }

    Text {
        property string textId: "text_practice_hint"
        y: 50
        width: 760
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 22
        color: Theme.paleText
    }
    Text {
        property string textId: "text_practice_variant"
        x: 60
        y: 98
        font.pixelSize: 20
        font.bold: true
        color: Theme.softText
    }
    Item {
        objectName: "select"
        x: 40
        y: 126
        width: 680
        height: 90
        Choice { objectName: "point"; x: 16; y: 7; labelId: "text_points" }
        Choice { objectName: "pool"; x: 240; y: 7; labelId: "text_pool" }
        Choice { objectName: "deal"; x: 464; y: 7; labelId: "text_deals" }
        Marker { objectName: "toggle"; x: 12; y: 3 }
    }
    Text {
        property string textId: "text_practice_size"
        x: 60
        y: 232
        font.pixelSize: 20
        font.bold: true
        color: Theme.softText
    }
    Choice { objectName: "two"; x: 168; y: 267; labelId: "text_players2" }
    Choice { objectName: "six"; x: 392; y: 267; labelId: "text_players6" }
    Marker { objectName: "check"; x: 164; y: 263 }

    LabelButton {
        objectName: "practice"
        x: 230
        y: 370
        width: 300
        height: 80
        picture: "btn_green"
        labelSize: 32
        labelId: "text_practice_play"
    }
}
