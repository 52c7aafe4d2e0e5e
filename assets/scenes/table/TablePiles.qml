import QtQuick
import "../../theme"

// The piles in the middle of the table: the closed deck "deck_close" and the open card
// "deck_open" on their slots ("back_close", "back_open", each with its glow), the joker
// "card_joker", the finish slot "slot_finish" and the aim "deck_aim" shown over the pile a card
// is dragged to. Unnamed and as large as the table, so that each pile's path and place are
// those of a child of the table ("view_table/deck_open").
Item {
    anchors.fill: parent

    component PileSlot: Rectangle {
        width: 96
        height: 128
        radius: 12
        color: "#3a000000"
        border.color: "#70d8f0e0"
        border.width: 2
        Rectangle {
            id: glow
            objectName: "back_glow"
            anchors.centerIn: parent
            width: parent.width + 16
            height: parent.height + 16
            radius: 18
            color: "transparent"
            border.color: Theme.pileGlow
            border.width: 5
            visible: false
            // Pulses from full to a third and back in 1.2 s, in steps of 80 ms and only
            // while shown: each step is a frame the window renders (an animation would
            // render one at every refresh of the display).
            property int pulseStep: 0
            opacity: 0.675 + 0.325 * Math.cos(pulseStep * 2 * Math.PI / 15)
            onVisibleChanged: pulseStep = 0
            Timer {
                interval: 80
                repeat: true
                running: glow.visible
                onTriggered: glow.pulseStep = (glow.pulseStep + 1) % 15
            }
        }
    }

    PileSlot {
        objectName: "back_close"
        x: 640 - 200 - 48
        y: 360 - 60 - 64
        visible: false
    }
    PileSlot {
        objectName: "back_open"
        x: 640 + 200 - 48
        y: 360 - 60 - 64
        visible: false
    }
    Rectangle {
        objectName: "slot_finish"
        x: 640 - 48
        y: 360 - 60 - 64
        width: 96
        height: 128
        radius: 12
        color: Theme.goldTint
        border.color: Theme.gold
        border.width: 2
        Text {
            anchors.centerIn: parent
            rotation: -90
            property string textId: "text_table_finish"
            text: "Finish"
            font.pixelSize: 22
            font.capitalization: Font.AllUppercase
            font.bold: true
            // Spaced capitals for Latin letters; Devanagari keeps its headstroke whole.
            font.letterSpacing: /^[\x00-\x7F]*$/.test(text) ? 3 : 0
            color: Theme.gold
        }
        Rectangle {
            objectName: "back_glow"
            anchors.centerIn: parent
            width: parent.width + 16
            height: parent.height + 16
            radius: 18
            color: "transparent"
            border.color: Theme.pileGlow
            border.width: 5
            visible: false
        }
    }
    CardItem {
        objectName: "card_joker"
        x: 640 - 270 - 50
        y: 360 - 60 - 70
        scale: 0.68
        rotation: 90
        wildOnTop: true
    }
    Item {
        objectName: "deck_close"
        x: 640 - 200 - 35
        y: 360 - 60 - 48
        width: 70
        height: 96
        Repeater {
            model: 4
            Image {
                x: -index * 1.5
                y: -index * 1.5
                width: 70
                height: 96
                source: "image://cards/back"
                sourceSize: Qt.size(140, 192)
            }
        }
    }
    CardItem {
        objectName: "deck_open"
        x: 640 + 200 - 50
        y: 360 - 60 - 70
        scale: 0.68
    }
    Rectangle {
        objectName: "deck_aim"
        x: 640 - 60
        y: 360 - 60 - 76
        width: 120
        height: 152
        radius: 16
        color: Theme.hairline
        border.color: Theme.badgeRim
        border.width: 4
        visible: false
    }
}
