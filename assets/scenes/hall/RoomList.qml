import QtQuick
import "../../ui"
import "../../theme"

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
            GradientStop { position: 0.0; color: Theme.barGreen }
            GradientStop { position: 1.0; color: Theme.feltDeep }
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
                color: Theme.gold
            }
        }
        Rectangle {
            objectName: "back"
            x: 20
            y: 10
            width: 132
            height: 52
            radius: 26
            color: Theme.ink
            border.color: Theme.gold
            border.width: 2
            Text {
                id: backLabel
                anchors.centerIn: parent
                anchors.verticalCenterOffset: backLabelInk.offset
                property string textId: "text_room_back"
                font.pixelSize: 22
                font.bold: true
                color: Theme.text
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
            color: Theme.gold
            style: Text.Raised
            styleColor: Theme.goldInkSoft
        }
        Rectangle {
            objectName: "coin"
            x: 1280 - width - 20
            y: 10
            width: 300
            height: 52
            radius: 26
            color: Theme.ink
            border.color: Theme.gold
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
                color: Theme.text
            }
            Rectangle {
                objectName: "addCoin"
                x: parent.width - width - 4
                y: 4
                width: 44
                height: 44
                radius: 22
                color: Theme.markGreen
                border.color: Theme.badgeRim
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: "+"
                    font.pixelSize: 32
                    font.bold: true
                    color: Theme.text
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
                color: Theme.softText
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
