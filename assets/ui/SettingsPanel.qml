import QtQuick

// The settings page: the sound switch "sound/Toggle_sound" and the vibration switch
// "effect/Toggle_effect". Each switch's knob "Background" carries its "Text"; the page's
// controller moves the knob (left is on, right is off) and writes the text.
Item {
    id: panel
    width: 640
    height: 420
    visible: false

    component Toggle: Rectangle {
        width: 230
        height: 64
        radius: 32
        color: "#0b3626"
        border.color: "#3f9a72"
        border.width: 2
        Rectangle {
            objectName: "Background"
            x: (parent.width - width) / 2 - 57
            y: (parent.height - height) / 2 + 3
            width: 108
            height: 52
            radius: 26
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#ffdf6b" }
                GradientStop { position: 1.0; color: "#e89e12" }
            }
            Text {
                objectName: "Text"
                anchors.centerIn: parent
                font.pixelSize: 22
                font.bold: true
                color: "#5a3a00"
            }
        }
    }
    component Line: Item {
        property alias labelId: label.textId
        property alias glyph: glyphText.text
        x: 60
        width: 520
        height: 80
        Text {
            id: glyphText
            width: 48
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 32
            color: "#f5c542"
        }
        Text {
            id: label
            property string textId
            x: 60
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 28
            color: "#ffffff"
        }
    }

    Rectangle {
        x: 0
        y: 10
        width: parent.width
        height: parent.height
        radius: 30
        color: "#80000000"
    }
    Rectangle {
        anchors.fill: parent
        radius: 30
        border.color: "#f5c542"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1f7a56" }
            GradientStop { position: 1.0; color: "#0a3526" }
        }
    }
    Text {
        property string textId: "text_setting_title"
        x: 40
        y: 20
        height: 52
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 32
        font.bold: true
        color: "#f5c542"
    }
    Rectangle {
        objectName: "close"
        x: parent.width - width - 18
        y: 14
        width: 60
        height: 60
        radius: 30
        color: "#0b3626"
        border.color: "#f5c542"
        border.width: 3
        Text {
            anchors.centerIn: parent
            text: "\u2715"
            font.pixelSize: 28
            font.bold: true
            color: "#f5c542"
        }
    }
    Line {
        objectName: "sound"
        y: 130
        glyph: "\u266B"
        labelId: "text_setting_sound"
        Toggle {
            objectName: "Toggle_sound"
            x: parent.width - width
            y: (parent.height - height) / 2
        }
    }
    Line {
        objectName: "effect"
        y: 250
        glyph: "\u223F"
        labelId: "text_setting_vibration"
        Toggle {
            objectName: "Toggle_effect"
            x: parent.width - width
            y: (parent.height - height) / 2
        }
    }
}
