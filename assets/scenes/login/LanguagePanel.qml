import QtQuick
import "../../ui"
import "../../theme"

// Language choice: two toggles, skip and confirm ("bg/en", "bg/hindi", "bg/default",
// "bg/select").
Item {
    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }

    Item {
        objectName: "bg"
        anchors.centerIn: parent
        width: 600
        height: 440

        Rectangle {
            x: 0
            y: 10
            width: parent.width
            height: parent.height
            radius: 32
            color: Theme.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 32
            border.color: Theme.gold
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelGreen }
                GradientStop { position: 1.0; color: Theme.panelDeep }
            }
        }
        PanelTitle {
            width: 600
            property string textId: "text_language"
        }

        Repeater {
            model: [
                { name: "en", key: "text_English", glyph: "A", row: 0 },
                { name: "hindi", key: "text_Hindi", glyph: "\u0905", row: 1 }
            ]
            Item {
                required property var modelData
                objectName: modelData.name
                x: 80
                y: 112 + modelData.row * 104
                width: 440
                height: 88

                Rectangle {
                    objectName: "tottle"
                    anchors.fill: parent
                    radius: 20
                    color: Theme.ink
                    border.color: Theme.line
                    border.width: 2

                    Rectangle {
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        width: 52
                        height: 52
                        radius: 26
                        color: "transparent"
                        border.color: Theme.gold
                        border.width: 3
                        Rectangle {
                            objectName: "check"
                            anchors.centerIn: parent
                            width: 30
                            height: 30
                            radius: 15
                            color: Theme.gold
                            visible: false
                        }
                    }
                    Text {
                        x: 96
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.glyph
                        font.pixelSize: 34
                        font.bold: true
                        color: Theme.softText
                    }
                    Text {
                        property string textId: modelData.key
                        x: 150
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 30
                        font.bold: true
                        color: Theme.text
                    }
                }
            }
        }

        PictureButton {
            objectName: "default"
            x: 60
            y: 332
            width: 220
            height: 76
            source: "image://common/btn_grey"
            labelColor: Theme.text
            labelId: "text_default"
        }
        PictureButton {
            objectName: "select"
            x: 320
            y: 332
            width: 220
            height: 76
            source: "image://common/btn_yellow"
            labelId: "text_select"
        }
    }
}
