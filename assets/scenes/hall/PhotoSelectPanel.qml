import QtQuick
import "../../theme"

// Where the new avatar comes from: the picture files ("content/gallery"), the camera
// ("content/camery") or nothing ("content/cancel", or a tap on the backdrop "mask"). On the
// desktop the files come from a file chooser made on first use by makeChooser().
Item {
    id: page
    anchors.fill: parent
    visible: false

    property QtObject chooser: null

    function makeChooser() {
        if (!chooser)
            chooser = Qt.createComponent("PhotoChooser.qml").createObject(page)
        return chooser
    }

    component Source: Rectangle {
        property alias art: picture.sourceComponent
        property alias labelId: label.textId
        width: 200
        height: 160
        radius: 22
        color: Theme.ink
        border.color: Theme.gold
        border.width: 2
        Loader {
            id: picture
            x: (parent.width - 88) / 2
            y: 20
            width: 88
            height: 72
        }
        Text {
            id: label
            property string textId
            y: 104
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 24
            font.bold: true
            color: Theme.text
        }
    }
    // A framed landscape: sun and two hills.
    property Component galleryArt: Component {
        Rectangle {
            radius: 10
            color: Theme.artBack
            border.color: Theme.gold
            border.width: 4
            Item {
                x: 4
                y: 4
                width: parent.width - 8
                height: parent.height - 8
                clip: true
                Rectangle { x: 54; y: 8; width: 18; height: 18; radius: 9; color: Theme.goldBadgeTop }
                Rectangle { x: 6; y: 38; width: 44; height: 44; rotation: 45; color: "#3fbf7f" }
                Rectangle { x: 36; y: 46; width: 40; height: 40; rotation: 45; color: "#2a9463" }
            }
        }
    }
    // A camera body with its lens and flash.
    property Component cameraArt: Component {
        Item {
            Rectangle { x: 20; y: 4; width: 30; height: 16; radius: 5; color: Theme.gold }
            Rectangle {
                y: 12
                width: parent.width
                height: 58
                radius: 12
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.goldBadgeTop }
                    GradientStop { position: 1.0; color: Theme.goldBadgeBottom }
                }
            }
            Rectangle {
                x: (parent.width - 42) / 2
                y: 20
                width: 42
                height: 42
                radius: 21
                color: Theme.artBack
                border.color: Theme.goldBadgeRim
                border.width: 4
                Rectangle { x: 11; y: 11; width: 12; height: 12; radius: 6; color: "#5fd39a" }
            }
            Rectangle { x: 70; y: 20; width: 10; height: 8; radius: 3; color: Theme.goldBadgeRim }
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
            border.color: Theme.gold
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.pageGreen }
                GradientStop { position: 1.0; color: Theme.pageDeep }
            }
        }
        Text {
            property string textId: "text_photo_title"
            y: 22
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 30
            font.bold: true
            color: Theme.gold
        }
        Source { objectName: "gallery"; x: 60; y: 74; art: page.galleryArt; labelId: "text_photo_gallery" }
        Source { objectName: "camery"; x: 300; y: 74; art: page.cameraArt; labelId: "text_photo_camera" }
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
