import QtQuick
import "../ui"
import "../theme"

// Start-up scene: artwork, the support button and the loading overlay. The start-up driver
// (C++) runs behind it and moves on to the sign-in or the lobby.
Item {
    id: scene
    objectName: "Loading"
    width: 1280
    height: 720

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#0b3d2e" }
            GradientStop { position: 0.55; color: "#0f5a3f" }
            GradientStop { position: 1.0; color: Theme.feltDeep }
        }
    }

    // Felt table edge: a soft ellipse of light behind the cards.
    Rectangle {
        width: 940
        height: 380
        radius: 190
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 100
        color: "#1a7a55"
        opacity: 0.35
        border.color: "#c9a23a"
        border.width: 3
    }

    // A fanned hand: a pure sequence of hearts with a joker.
    Item {
        objectName: "fan"
        width: 1
        height: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: 560
        Repeater {
            model: ["2-10", "2-11", "2-12", "2-13", "2-1", "joker-15"]
            Image {
                required property string modelData
                required property int index
                source: "image://cards/" + modelData
                sourceSize: Qt.size(124, 172)
                width: 124
                height: 172
                x: -width / 2
                y: -height
                transformOrigin: Item.Bottom
                rotation: (index - 2.5) * 10
                transform: Translate { x: (index - 2.5) * 44 }
            }
        }
    }

    Column {
        objectName: "logo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        spacing: 6
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            property string textId: "text_login_logo"
            font.pixelSize: 104
            font.bold: true
            // Spacing splits Devanagari's head-stroke: Latin letters only.
            font.letterSpacing: /[\u0900-\u097F]/.test(text) ? 0 : 14
            color: Theme.gold
            style: Text.Raised
            styleColor: Theme.logoEdge
        }
        Text {
            objectName: "tagline"
            property string textId: "text_tagline"
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 26
            font.letterSpacing: /[\u0900-\u097F]/.test(text) ? 0 : 3
            color: Theme.lightText
        }
    }

    Text {
        objectName: "status"
        property string textId: "text_loading"
        anchors.horizontalCenter: parent.horizontalCenter
        // Below the felt's edge, not on it.
        y: 668
        font.pixelSize: 24
        color: Theme.paleText
    }

    PillButton {
        objectName: "service"
        x: parent.width - width - 28
        y: 24
        glyph: "\u260E"
        labelId: "text_service"
    }

    LoadingOverlay {
        objectName: "loading"
    }

    MessageLayer {}
}
