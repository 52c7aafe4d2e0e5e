import QtQuick

// The settings page, shared by the lobby and the table: a card with the sound switch
// "sound/Toggle_sound" and the vibration switch "effect/Toggle_effect". Each switch's knob
// "Background" (with its "Text") is placed by the controller: right of centre when on, left when
// off. Give the page its objectName where it is used; it covers its parent (the page root).
Item {
    id: page
    anchors.fill: parent
    visible: false

    component SettingRow: Item {
        id: row
        property alias labelId: label.textId
        property alias glyph: icon.text
        property alias toggleName: toggle.objectName
        width: 500
        height: 96
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: "#33000000"
            border.color: "#3f9a72"
            border.width: 2
        }
        Text {
            id: icon
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 34
            color: "#f5c542"
        }
        Text {
            id: label
            property string textId
            x: 80
            width: row.width - x - 230 - 30
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 28
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
            font.bold: true
            color: "#ffffff"
        }
        // The switch: a track the knob slides on.
        Rectangle {
            id: toggle
            x: row.width - width - 20
            y: (row.height - height) / 2
            width: 230
            height: 66
            radius: 33
            // Green while the knob sits on the right (on), dark when it has moved left (off).
            readonly property bool on: knob.x + knob.width / 2 > width / 2
            color: on ? "#2a9463" : "#0a2a1e"
            border.color: "#f5c542"
            border.width: 2
            Rectangle {
                id: knob
                objectName: "Background"
                x: 3
                y: 8
                width: 110
                height: 56
                radius: 28
                // Gold while on, grey while off.
                gradient: Gradient {
                    GradientStop { position: 0.0; color: toggle.on ? "#ffd75e" : "#dfe5e2" }
                    GradientStop { position: 1.0; color: toggle.on ? "#d8900f" : "#98a59f" }
                }
                Text {
                    objectName: "Text"
                    anchors.centerIn: parent
                    font.pixelSize: 24
                    font.bold: true
                    color: toggle.on ? "#4a2c00" : "#37423d"
                }
            }
        }
    }

    Item {
        id: card
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        width: 600
        height: 500

        Rectangle {
            x: 0
            y: 12
            width: parent.width
            height: parent.height
            radius: 30
            color: "#90000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: 30
            border.color: "#f5c542"
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#21845b" }
                GradientStop { position: 1.0; color: "#0a3223" }
            }
        }
        Text {
            property string textId: "text_settings_title"
            y: 28
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 36
            font.bold: true
            color: "#f5c542"
            style: Text.Raised
            styleColor: "#5a3a00"
        }
        SettingRow {
            objectName: "sound"
            x: 50
            y: 112
            glyph: "\u266B"
            labelId: "text_settings_sound"
            toggleName: "Toggle_sound"
        }
        SettingRow {
            objectName: "effect"
            x: 50
            y: 232
            glyph: "\u2248"
            labelId: "text_settings_vibration"
            toggleName: "Toggle_effect"
        }
        // The practice hint's switch, "hint/Toggle_hint", placed like the other two.
        SettingRow {
            objectName: "hint"
            x: 50
            y: 352
            glyph: "\u2605"
            labelId: "text_settings_hint"
            toggleName: "Toggle_hint"
        }
    }

    Rectangle {
        objectName: "close"
        x: card.x + card.width - 46
        y: card.y - 16
        width: 60
        height: 60
        radius: 30
        border.color: "#ffffff"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#f25a4a" }
            GradientStop { position: 1.0; color: "#a31d12" }
        }
        Text {
            anchors.centerIn: parent
            text: "\u2715"
            font.pixelSize: 28
            font.bold: true
            color: "#ffffff"
        }
    }
}
