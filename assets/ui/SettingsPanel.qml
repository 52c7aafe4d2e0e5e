import QtQuick
import "../theme"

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
            color: Theme.inset
            border.color: Theme.line
            border.width: 2
        }
        Text {
            id: icon
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 34
            color: Theme.gold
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
            color: Theme.text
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
            color: on ? Theme.switchOn : Theme.ink
            border.color: Theme.gold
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
                    GradientStop { position: 0.0; color: toggle.on ? Theme.goldButtonTop : "#dfe5e2" }
                    GradientStop { position: 1.0; color: toggle.on ? Theme.goldButtonBottom : "#98a59f" }
                }
                Text {
                    objectName: "Text"
                    anchors.centerIn: parent
                    font.pixelSize: 24
                    font.bold: true
                    color: toggle.on ? Theme.goldInk : "#37423d"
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
            color: Theme.pageShadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 30
            border.color: Theme.gold
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.pageGreen }
                GradientStop { position: 1.0; color: Theme.pageDeep }
            }
        }
        Text {
            property string textId: "text_settings_title"
            y: 28
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 36
            font.bold: true
            color: Theme.gold
            style: Text.Raised
            styleColor: Theme.goldInkSoft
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
        border.color: Theme.badgeRim
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.closeTop }
            GradientStop { position: 1.0; color: Theme.closeBottom }
        }
        Text {
            anchors.centerIn: parent
            text: "\u2715"
            font.pixelSize: 28
            font.bold: true
            color: Theme.text
        }
    }
}
