import QtQuick
import "../../theme"

// The first-deposit offer: the bonus rate "bili", the days left "Text22" and "Button" to the
// deposit page.
HallPage {
    titleId: "text_first_title"
    cardWidth: 760
    cardHeight: 460

    Image {
        x: 60
        y: 90
        width: 180
        height: 180
        source: "image://common/coin"
        sourceSize: Qt.size(180, 180)
    }
    Image {
        x: 150
        y: 170
        width: 120
        height: 120
        source: "image://common/coin"
        sourceSize: Qt.size(120, 120)
    }
    Text {
        property string textId: "text_first_lead"
        x: 300
        y: 62
        font.pixelSize: 26
        color: Theme.text
    }
    Text {
        objectName: "bili"
        x: 300
        y: 100
        // The big figure's line no taller than its digits, so the lines above and below keep
        // clear of it.
        lineHeight: 0.8
        font.pixelSize: 110
        font.weight: Font.Black
        color: Theme.gold
        style: Text.Raised
        styleColor: Theme.logoEdge
    }
    Text {
        property string textId: "text_first_bonus"
        x: 300
        y: 250
        width: 420
        wrapMode: Text.Wrap
        font.pixelSize: 24
        font.bold: true
        color: Theme.text
    }
    Rectangle {
        x: 250
        y: 300
        width: 260
        height: 40
        radius: 20
        color: Theme.shade
        Text {
            objectName: "Text22"
            anchors.centerIn: parent
            font.pixelSize: 20
            color: "#ffd75e"
        }
    }
    LabelButton {
        objectName: "Button"
        x: 220
        y: 358
        width: 320
        height: 80
        picture: "btn_yellow"
        labelColor: Theme.goldInk
        labelSize: 30
        labelId: "text_first_deposit"
    }
}
