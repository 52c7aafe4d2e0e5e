import QtQuick
import "../../ui"
import "../../theme"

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
        border.color: Theme.gold
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#23885f" }
            GradientStop { position: 1.0; color: "#125a40" }
        }
        // The entry's sign in a gold badge.
        Rectangle {
            x: 18
            y: (parent.height - height) / 2
            width: 58
            height: 58
            radius: 29
            border.color: Theme.goldBadgeRim
            border.width: 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.goldBadgeTop }
                GradientStop { position: 1.0; color: Theme.goldBadgeBottom }
            }
            Text {
                id: glyphText
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 30
                font.bold: true
                color: Theme.goldInk
            }
        }
        Text {
            id: label
            property string textId
            x: 92
            width: parent.width - 130
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: ink.offset
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
            font.pixelSize: 26
            font.bold: true
            color: Theme.text
            InkOffset {
                id: ink
                target: label
            }
        }
        Text {
            x: parent.width - 34
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: "\u203A"
            font.pixelSize: 36
            font.bold: true
            color: Theme.gold
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.gamePageGreen }
            GradientStop { position: 1.0; color: Theme.gamePageDeep }
        }
        Rectangle {
            width: 3
            height: parent.height
            color: Theme.gold
        }
    }
    Text {
        property string textId: "text_more_title"
        x: 30
        y: 40
        width: 300
        font.pixelSize: 32
        font.bold: true
        color: Theme.gold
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
        glyph: "i"
        labelId: "text_more_info"
    }
    Entry {
        objectName: "last"
        y: 370
        glyph: "\u21BA"
        labelId: "text_more_last"
    }
    Text {
        x: 0
        y: 600
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "\u2660  \u2665  \u2663  \u2666"
        font.pixelSize: 40
        color: Theme.sheenFaint
    }
}
