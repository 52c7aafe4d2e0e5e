import QtQuick
import QtQuick.Dialogs

// Where the new avatar comes from: the picture files ("content/gallery"), the camera
// ("content/camery") or nothing ("content/cancel", or a tap on the backdrop "mask"). On the
// desktop the files come from the file chooser `chooser`.
Item {
    id: page
    anchors.fill: parent
    visible: false

    property FileDialog chooser: FileDialog {
        nameFilters: ["Pictures (*.png *.jpg *.jpeg *.bmp *.webp)"]
    }

    component Source: Rectangle {
        property alias glyph: icon.text
        property alias labelId: label.textId
        width: 200
        height: 160
        radius: 22
        color: "#0a2a1e"
        border.color: "#f5c542"
        border.width: 2
        Text {
            id: icon
            y: 18
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 56
            color: "#f5c542"
        }
        Text {
            id: label
            property string textId
            y: 104
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 24
            font.bold: true
            color: "#ffffff"
        }
    }

    Rectangle {
        objectName: "mask"
        anchors.fill: parent
        color: "#80000000"
    }
    Item {
        objectName: "content"
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        width: 560
        height: 340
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
            property string textId: "text_photo_title"
            y: 22
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 30
            font.bold: true
            color: "#f5c542"
        }
        Source { objectName: "gallery"; x: 60; y: 74; glyph: "\u25A3"; labelId: "text_photo_gallery" }
        Source { objectName: "camery"; x: 300; y: 74; glyph: "\u25C9"; labelId: "text_photo_camera" }
        LabelButton {
            objectName: "cancel"
            x: 180
            y: 256
            width: 200
            height: 62
            picture: "btn_grey"
            labelId: "text_photo_cancel"
        }
    }
}
