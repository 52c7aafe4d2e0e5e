import QtQuick
import "../../ui"
import "../../theme"

// A big variant button of the lobby: a coloured card with a fan of cards, the variant's name,
// a line about it and a "play" ribbon.
Item {
    id: button
    property alias titleId: title.textId
    property alias hintId: hint.textId
    property alias actionId: action.textId
    property color topColor: "#e0563b"
    property color bottomColor: "#7a1d10"
    property var cards: []
    width: 276
    height: 430

    Rectangle {
        x: 0
        y: 10
        width: parent.width
        height: parent.height
        radius: 28
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: 28
        border.color: "#ffe08a"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: button.topColor }
            GradientStop { position: 1.0; color: button.bottomColor }
        }
    }
    // A shine across the top.
    Rectangle {
        x: 10
        y: 8
        width: parent.width - 20
        height: 120
        radius: 22
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.sheen }
            GradientStop { position: 1.0; color: "#00ffffff" }
        }
    }
    Item {
        x: button.width / 2
        y: 214
        Repeater {
            model: button.cards
            Image {
                required property string modelData
                required property int index
                source: "image://cards/" + modelData
                sourceSize: Qt.size(96, 134)
                width: 96
                height: 134
                x: -width / 2
                y: -height
                transformOrigin: Item.Bottom
                rotation: (index - (button.cards.length - 1) / 2) * 14
                transform: Translate { x: (index - (button.cards.length - 1) / 2) * 26 }
            }
        }
    }
    Text {
        id: title
        property string textId
        y: 226
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 40
        font.weight: Font.Black
        color: Theme.text
        style: Text.Raised
        styleColor: Theme.labelShadow
    }
    Text {
        id: hint
        property string textId
        x: 16
        y: 282
        width: parent.width - 32
        height: 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 19
        color: "#f3e9d8"
    }
    Rectangle {
        x: 34
        y: 354
        width: parent.width - 68
        height: 56
        radius: 28
        border.color: Theme.goldButtonRim
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.goldButtonTop }
            GradientStop { position: 1.0; color: Theme.goldButtonBottom }
        }
        Text {
            id: action
            property string textId
            anchors.centerIn: parent
            anchors.verticalCenterOffset: actionInk.offset
            font.pixelSize: 24
            font.bold: true
            color: Theme.goldInk
            InkOffset {
                id: actionInk
                target: action
            }
        }
    }
}
