import QtQuick
import "../../ui"
import "../../theme"

// The side menu: slides in from the right edge (the controller moves it), a column of links in
// the holder "menu".
Item {
    id: page
    width: 400
    height: 720
    x: 1280
    visible: false

    component MenuLink: Item {
        property alias glyph: icon.text
        property alias labelId: label.textId
        width: 360
        height: 54
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: "#26ffffff"
            border.color: Theme.line
            border.width: 1
        }
        Text {
            id: icon
            x: 16
            width: 36
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 26
            color: Theme.gold
        }
        Text {
            id: label
            property string textId
            x: 64
            width: parent.width - 90
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: ink.offset
            elide: Text.ElideRight
            font.pixelSize: 23
            font.bold: true
            color: Theme.text
            InkOffset {
                id: ink
                target: label
            }
        }
        Text {
            x: parent.width - 28
            anchors.verticalCenter: parent.verticalCenter
            text: "\u203A"
            font.pixelSize: 30
            color: Theme.softText
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#17704d" }
            GradientStop { position: 1.0; color: "#072a1c" }
        }
        Rectangle {
            width: 3
            height: parent.height
            color: Theme.gold
        }
    }
    Text {
        property string textId: "text_menu_title"
        x: 28
        y: 20
        font.pixelSize: 32
        font.bold: true
        color: Theme.gold
    }
    RoundButton {
        objectName: "close"
        x: page.width - 76
        y: 14
        width: 52
        height: 52
    }

    Column {
        objectName: "menu"
        x: 20
        y: 80
        spacing: 3
        MenuLink { objectName: "setting"; glyph: "\u2699"; labelId: "text_menu_setting" }
        MenuLink { objectName: "language"; glyph: "\u0905"; labelId: "text_menu_language" }
        MenuLink { objectName: "howPlay"; glyph: "?"; labelId: "text_menu_how" }
        MenuLink { objectName: "review"; glyph: "\u2713"; labelId: "text_menu_review" }
        MenuLink { objectName: "gstRelated"; glyph: "\u20B9"; labelId: "text_menu_invoice" }
        MenuLink { objectName: "policy"; glyph: "\u26E8"; labelId: "text_menu_privacy" }
        MenuLink { objectName: "terms"; glyph: "\u2630"; labelId: "text_menu_terms" }
        MenuLink { objectName: "refund"; glyph: "\u21BA"; labelId: "text_menu_refund" }
        MenuLink { objectName: "contact"; glyph: "\u260E"; labelId: "text_menu_contact" }
        MenuLink { objectName: "about"; glyph: "i"; labelId: "text_menu_about" }
        MenuLink { objectName: "out"; glyph: "\u23FB"; labelId: "text_menu_logout" }
    }
}
