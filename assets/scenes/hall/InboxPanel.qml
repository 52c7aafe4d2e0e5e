import QtQuick
import "../../theme"

// The inbox: the message rows "ScrollView/Viewport/Content" (copies of its template "item":
// "title", the coin mark "logo/gold", the unread mark "red" and the row's "Button"), the "empty"
// note, and the detail box "content" ("Text", the collect button "Button", "close").
HallPage {
    id: inbox
    titleId: "text_inbox_title"
    cardWidth: 980
    cardHeight: 540
    // The detail box covers the list; its own close button stands where the page's does.
    closeCovered: detail.visible

    Text {
        objectName: "empty"
        y: 300
        width: 980
        horizontalAlignment: Text.AlignHCenter
        property string textId: "text_inbox_empty"
        font.pixelSize: 28
        color: Theme.softText
        visible: false
        // An empty envelope over the line.
        Rectangle {
            x: (parent.width - width) / 2
            y: -140
            width: 120
            height: 120
            radius: 60
            color: Theme.insetFaint
            border.color: Theme.line
            border.width: 3
            Text {
                anchors.centerIn: parent
                text: "\u2709"
                font.pixelSize: 64
                color: Theme.softText
            }
        }
    }

    Flickable {
        objectName: "ScrollView"
        x: 40
        y: 56
        width: 900
        height: 450
        clip: true
        contentWidth: width
        contentHeight: viewport.height
        Item {
            id: viewport
            objectName: "Viewport"
            width: 900
            height: rows.height
            Column {
                id: rows
                objectName: "Content"
                spacing: 12
                property Component item: Component {
                    Item {
                        width: 900
                        height: 92
                        Rectangle {
                            objectName: "Button"
                            anchors.fill: parent
                            radius: 18
                            color: Theme.inset
                            border.color: Theme.line
                            border.width: 2
                        }
                        Item {
                            objectName: "logo"
                            x: 18
                            y: 14
                            width: 64
                            height: 64
                            Rectangle {
                                anchors.fill: parent
                                radius: 32
                                color: Theme.panelGreen
                                border.color: Theme.gold
                                border.width: 2
                                Text {
                                    anchors.centerIn: parent
                                    text: "\u2709"
                                    font.pixelSize: 32
                                    color: Theme.text
                                }
                            }
                            Image {
                                objectName: "gold"
                                anchors.fill: parent
                                source: "image://common/coin"
                                sourceSize: Qt.size(64, 64)
                                visible: false
                            }
                        }
                        Text {
                            objectName: "title"
                            x: 104
                            width: 600
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            font.pixelSize: 26
                            font.bold: true
                            color: Theme.text
                        }
                        Text {
                            property string textId: "text_inbox_open"
                            x: 900 - width - 30
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: 22
                            font.bold: true
                            color: Theme.gold
                        }
                        RedDot {
                            objectName: "red"
                            x: 70
                            y: 10
                            visible: true
                        }
                    }
                }
            }
        }
    }

    // The detail box over the whole list.
    Item {
        id: detail
        objectName: "content"
        x: 14
        y: 40
        width: 952
        height: 486
        visible: false
        Rectangle {
            anchors.fill: parent
            radius: 24
            border.color: Theme.gold
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#1c7a53" }
                GradientStop { position: 1.0; color: Theme.panelDeep }
            }
        }
        // A coin over a reward, an envelope over a notice.
        Item {
            x: (parent.width - 104) / 2
            y: 34
            width: 104
            height: 104
            Rectangle {
                anchors.fill: parent
                radius: 52
                visible: !collect.visible
                color: Theme.panelGreen
                border.color: Theme.gold
                border.width: 3
                Text {
                    anchors.centerIn: parent
                    text: "\u2709"
                    font.pixelSize: 52
                    color: Theme.text
                }
            }
            Image {
                anchors.fill: parent
                visible: collect.visible
                source: "image://common/coin"
                sourceSize: Qt.size(104, 104)
            }
        }
        Text {
            objectName: "Text"
            x: 64
            y: 156
            width: 824
            height: collect.visible ? 180 : 290
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: 26
            lineHeight: 1.2
            color: Theme.text
        }
        LabelButton {
            id: collect
            objectName: "Button"
            x: (parent.width - width) / 2
            y: 370
            width: 300
            height: 80
            picture: "btn_yellow"
            labelColor: Theme.goldInk
            labelSize: 30
            labelId: "text_inbox_collect"
        }
        RoundButton {
            objectName: "close"
            x: inbox.cardWidth - width / 2 - 14 - detail.x
            y: -height / 2 + 14 - detail.y
        }
    }
}
