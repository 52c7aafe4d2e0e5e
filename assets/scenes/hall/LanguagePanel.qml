import QtQuick

// The language page: "bg/en" and "bg/hindi" with their toggles "tottle" and marks "check",
// "bg/default" and "bg/select".
Item {
    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.fill: parent
        color: "#a6000000"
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
            color: "#80000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: 32
            border.color: "#f5c542"
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#1f7a55" }
                GradientStop { position: 1.0; color: "#0b3626" }
            }
        }
        Text {
            property string textId: "text_language"
            y: 26
            width: 600
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 38
            font.bold: true
            color: "#f5c542"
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
                    color: "#0a2a1e"
                    border.color: "#3f9a72"
                    border.width: 2
                    Rectangle {
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        width: 52
                        height: 52
                        radius: 26
                        color: "transparent"
                        border.color: "#f5c542"
                        border.width: 3
                        Rectangle {
                            objectName: "check"
                            anchors.centerIn: parent
                            width: 30
                            height: 30
                            radius: 15
                            color: "#f5c542"
                            visible: false
                        }
                    }
                    Text {
                        x: 96
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.glyph
                        font.pixelSize: 34
                        font.bold: true
                        color: "#a9d3bf"
                    }
                    Text {
                        property string textId: modelData.key
                        x: 150
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 30
                        font.bold: true
                        color: "#ffffff"
                    }
                }
            }
        }
        LabelButton {
            objectName: "default"
            x: 60
            y: 332
            width: 220
            height: 76
            picture: "btn_grey"
            labelId: "text_default"
        }
        LabelButton {
            objectName: "select"
            x: 320
            y: 332
            width: 220
            height: 76
            picture: "btn_yellow"
            labelColor: "#4a2c00"
            labelId: "text_select"
        }
    }
}
