import QtQuick
import "../ui"
import "../theme"

// Sign-in scene: artwork on the left, the three account panels on the right under "panelRoot",
// the language page over them, the support and language buttons on top and the message layer
// above everything. The controller (LoginScene) opens and closes the panels and sets every text
// that changes; static texts carry a textId.
Item {
    id: scene
    objectName: "login"
    width: 1280
    height: 720

    // --- background -----------------------------------------------------------------------

    Image {
        anchors.fill: parent
        source: "image://common/table_felt"
        sourceSize: Qt.size(1280, 720)
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#00062419" }
            GradientStop { position: 0.55; color: "#40062419" }
            GradientStop { position: 1.0; color: "#b0062419" }
        }
    }

    // Faint suit marks across the felt.
    Repeater {
        model: [
            { s: "\u2660", x: 70, y: 40, size: 150, r: -14 },
            { s: "\u2665", x: 470, y: 20, size: 120, r: 12 },
            { s: "\u2666", x: 560, y: 560, size: 140, r: -8 },
            { s: "\u2663", x: 30, y: 560, size: 130, r: 18 }
        ]
        Text {
            required property var modelData
            x: modelData.x
            y: modelData.y
            rotation: modelData.r
            text: modelData.s
            font.pixelSize: modelData.size
            color: Theme.text
            opacity: 0.05
        }
    }

    // Logo and tagline.
    Column {
        x: 40
        y: 64
        width: 580
        spacing: 4
        Text {
            property string textId: "text_login_logo"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 100
            font.weight: Font.Black
            color: Theme.gold
            style: Text.Raised
            styleColor: Theme.logoEdge
        }
        Text {
            property string textId: "text_tagline"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 28
            color: Theme.lightText
        }
        Text {
            property string textId: "text_login_subtitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 22
            color: Theme.softText
        }
    }

    // Three promises of the service, as badges under the logo.
    Row {
        x: 40 + (580 - width) / 2
        y: 318
        spacing: 18
        Repeater {
            model: [
                { glyph: "\u2714", key: "text_login_feature_safe" },
                { glyph: "\u26A1", key: "text_login_feature_fast" },
                { glyph: "\u260E", key: "text_login_feature_help" }
            ]
            Rectangle {
                required property var modelData
                width: 176
                height: 88
                radius: 18
                color: Theme.inset
                border.color: Theme.goldOutline
                border.width: 2
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    text: modelData.glyph
                    font.pixelSize: 28
                    color: Theme.gold
                }
                Text {
                    property string textId: modelData.key
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 50
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    font.pixelSize: 20
                    font.bold: true
                    color: Theme.lightText
                }
            }
        }
    }

    // A winning hand fanned under the logo: a pure sequence, a set and a joker.
    Item {
        x: 330
        y: 610
        Repeater {
            model: ["2-9", "2-10", "2-11", "2-12", "1-1", "3-1", "0-1", "joker-15"]
            Image {
                required property string modelData
                required property int index
                source: "image://cards/" + modelData
                sourceSize: Qt.size(120, 168)
                width: 120
                height: 168
                x: -width / 2
                y: -height
                transformOrigin: Item.Bottom
                rotation: (index - 3.5) * 8
                transform: Translate { x: (index - 3.5) * 30 }
            }
        }
    }

    Text {
        property string textId: "text_login_age"
        x: 40
        y: 650
        width: 580
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 18
        color: Theme.paleText
        opacity: 0.8
    }

    // --- pages ------------------------------------------------------------------------------

    Item {
        objectName: "panelRoot"
        anchors.fill: parent

        // Behind the pages; every page covers the whole root, so the blocker only ever shows.
        Rectangle {
            objectName: "block"
            anchors.fill: parent
            color: "transparent"
            visible: false
        }

        // Each page is made from its file under this root, named as its property, the first time
        // it is asked for (LoginPages); they are drawn in this order. Until then nothing of a page
        // is loaded, compiled or built.
        property url panle_login: "login/SignInPanel.qml"
        property url panle_join: "login/JoinPanel.qml"
        property url panle_reset: "login/ResetPanel.qml"
        property url language: "login/LanguagePanel.qml"
    }

    // --- top bar and version: above the pages so they stay usable on every panel ---------------

    Row {
        x: 1280 - width - 24
        y: 20
        spacing: 16
        PillButton {
            objectName: "Button_language"
            glyph: "\u0905/A"
            labelId: "text_login_language"
        }
        PillButton {
            objectName: "server"
            glyph: "\u260E"
            labelId: "text_login_server"
        }
    }

    Text {
        objectName: "version"
        x: 1280 - width - 24
        y: 690
        font.pixelSize: 16
        color: Theme.paleText
        opacity: 0.7
    }

    MessageLayer {}
}
