import QtQuick
import "../../ui"

// The room list of one variant: its bar "topPanel" (back, title "name", balance "coin/count"
// and "coin/addCoin"), the column titles (the children of "head") and the rows
// "roomList/Viewport/Content", copies of the template "item" there.
Item {
    id: view
    width: 1280
    height: 540
    visible: false

    // Column layout shared by the titles and the rows: left edge and width.
    readonly property var columns: [[28, 250], [290, 150], [450, 170], [630, 190], [830, 170], [1010, 210]]

    // Opaque, so the game buttons under the list never show through its header or its rows.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#0b3a28" }
            GradientStop { position: 1.0; color: "#062419" }
        }
    }

    Item {
        objectName: "topPanel"
        width: 1280
        height: 72
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#1d7a54" }
                GradientStop { position: 1.0; color: "#0f4f36" }
            }
            Rectangle {
                y: parent.height - 2
                width: parent.width
                height: 2
                color: "#f5c542"
            }
        }
        Rectangle {
            objectName: "back"
            x: 20
            y: 10
            width: 132
            height: 52
            radius: 26
            color: "#0a2a1e"
            border.color: "#f5c542"
            border.width: 2
            Text {
                id: backLabel
                anchors.centerIn: parent
                anchors.verticalCenterOffset: backLabelInk.offset
                property string textId: "text_room_back"
                font.pixelSize: 22
                font.bold: true
                color: "#ffffff"
                InkOffset {
                    id: backLabelInk
                    target: backLabel
                }
            }
        }
        Text {
            objectName: "name"
            x: 180
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 34
            font.weight: Font.Black
            color: "#f5c542"
            style: Text.Raised
            styleColor: "#5a3a00"
        }
        Rectangle {
            objectName: "coin"
            x: 1280 - width - 20
            y: 10
            width: 300
            height: 52
            radius: 26
            color: "#0a2a1e"
            border.color: "#f5c542"
            border.width: 2
            Image {
                x: 6
                y: 4
                width: 44
                height: 44
                source: "image://common/coin"
                sourceSize: Qt.size(44, 44)
            }
            Text {
                objectName: "count"
                x: 60
                width: 170
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.pixelSize: 26
                font.bold: true
                color: "#ffffff"
            }
            Rectangle {
                objectName: "addCoin"
                x: parent.width - width - 4
                y: 4
                width: 44
                height: 44
                radius: 22
                color: "#5cd66e"
                border.color: "#ffffff"
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: "+"
                    font.pixelSize: 32
                    font.bold: true
                    color: "#ffffff"
                }
            }
        }
    }

    Item {
        objectName: "head"
        y: 80
        width: 1280
        height: 40
        Repeater {
            model: view.columns
            Text {
                required property var modelData
                required property int index
                objectName: "title" + (index + 1)
                x: modelData[0]
                // One baseline for every title: centring the line box would lift a
                // Devanagari title, whose line is taller, above a Latin one ("Entry").
                y: Math.round((parent.height + font.pixelSize * 0.7) / 2 - baselineOffset)
                width: modelData[1]
                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: 20
                font.bold: true
                color: "#a9d3bf"
            }
        }
    }

    Flickable {
        objectName: "roomList"
        x: 20
        y: 124
        width: 1240
        height: 410
        clip: true
        contentWidth: width
        contentHeight: viewport.height
        Item {
            id: viewport
            objectName: "Viewport"
            width: 1240
            height: rows.height
            Column {
                id: rows
                objectName: "Content"
                spacing: 8
                property Component item: Component {
                    RoomRow { columns: view.columns }
                }
            }
        }
    }
}
