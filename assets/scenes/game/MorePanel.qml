import QtQuick

// The in-game side menu "more": slides in from the right edge with the settings, table
// information and last-deal entries.
Item {
    x: 1280
    y: 0
    width: 360
    height: 720
    visible: false

    component Entry: Rectangle {
        property alias glyph: glyphText.text
        property alias labelId: label.textId
        x: 30
        width: 300
        height: 96
        radius: 22
        color: "#16664a"
        border.color: "#f5c542"
        border.width: 2
        Text {
            id: glyphText
            x: 24
            width: 52
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 34
            color: "#f5c542"
        }
        Text {
            id: label
            property string textId
            x: 92
            width: parent.width - 108
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: 26
            font.bold: true
            color: "#ffffff"
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1f7a56" }
            GradientStop { position: 1.0; color: "#0a3526" }
        }
        Rectangle {
            width: 3
            height: parent.height
            color: "#f5c542"
        }
    }
    Text {
        property string textId: "text_more_title"
        x: 30
        y: 40
        width: 300
        font.pixelSize: 32
        font.bold: true
        color: "#f5c542"
    }
    Entry {
        objectName: "setting"
        y: 130
        glyph: "\u2699"
        labelId: "text_more_setting"
    }
    Entry {
        objectName: "info"
        y: 250
        glyph: "\u2139"
        labelId: "text_more_info"
    }
    Entry {
        objectName: "last"
        y: 370
        glyph: "\u21BA"
        labelId: "text_more_last"
    }
}
