import QtQuick
import "../../theme"

// How to play: eight tabs in "bg/left" (each with "Background/Label"), the marker "Checkmark"
// over the chosen tab (with its "Label"), one text per tab in "bg/right", and "bg/close".
HallPage {
    id: page
    titleId: "text_how_title"
    cardWidth: 1100
    cardHeight: 600
    showClose: false

    // Each topic with an example row of cards ("suit-rank", "joker-15", "back"; "" parts groups).
    readonly property var topics: [
        { tab: "text_how_tab_1", body: "text_how_body_1", cards: ["2-5", "2-6", "2-7", "", "1-9", "1-10", "1-11", "", "3-4", "0-4", "2-4", "", "joker-15", "3-8", "3-9", "3-10"] },
        { tab: "text_how_tab_2", body: "text_how_body_2", cards: ["2-5", "2-6", "2-7", "2-8"] },
        { tab: "text_how_tab_3", body: "text_how_body_3", cards: ["0-12", "1-12", "3-12"] },
        { tab: "text_how_tab_4", body: "text_how_body_4", cards: ["1-4", "1-5", "joker-15", "1-7"] },
        { tab: "text_how_tab_5", body: "text_how_body_5", cards: ["back", "3-13"] },
        { tab: "text_how_tab_6", body: "text_how_body_6", cards: ["2-5", "2-6", "2-7", "", "1-9", "1-10", "1-11", "", "3-4", "0-4", "2-4", "", "joker-15", "3-8", "3-9", "3-10"] },
        { tab: "text_how_tab_7", body: "text_how_body_7", cards: ["3-13", "0-12", "1-11", "2-1"] },
        { tab: "text_how_tab_8", body: "text_how_body_8", cards: [] }
    ]

    Item {
        objectName: "bg"
        anchors.fill: parent

        Item {
            objectName: "left"
            x: 30
            y: 50
            width: 300
            height: 520
            Repeater {
                model: page.topics
                Item {
                    required property var modelData
                    required property int index
                    objectName: "tab" + (index + 1)
                    y: index * 64
                    width: 300
                    height: 56
                    Rectangle {
                        objectName: "Background"
                        anchors.fill: parent
                        radius: 16
                        color: Theme.ink
                        border.color: Theme.line
                        border.width: 2
                        Text {
                            objectName: "Label"
                            property string textId: modelData.tab
                            x: 18
                            width: parent.width - 30
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            font.pixelSize: 22
                            font.bold: true
                            color: Theme.paleText
                        }
                    }
                }
            }
            Rectangle {
                objectName: "Checkmark"
                x: 0
                y: 0
                z: 1
                width: 300
                height: 56
                radius: 16
                border.color: Theme.goldButtonRim
                border.width: 2
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.goldButtonTop }
                    GradientStop { position: 1.0; color: Theme.goldButtonBottom }
                }
                Text {
                    objectName: "Label"
                    x: 18
                    width: parent.width - 30
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    font.pixelSize: 22
                    font.bold: true
                    color: Theme.goldInk
                }
            }
        }

        Item {
            objectName: "right"
            x: 360
            y: 50
            width: 710
            height: 520
            Repeater {
                model: page.topics
                Rectangle {
                    required property var modelData
                    objectName: "page" + (index + 1)
                    required property int index
                    anchors.fill: parent
                    radius: 20
                    color: Theme.inset
                    visible: index === 0
                    Text {
                        property string textId: modelData.body
                        x: 30
                        y: 26
                        width: parent.width - 60
                        wrapMode: Text.Wrap
                        font.pixelSize: 23
                        lineHeight: 1.25
                        color: Theme.text
                    }
                    // The example along the bottom: the cards of a group overlap, groups and
                    // single cards stand apart.
                    Item {
                        id: example
                        readonly property var cards: modelData.cards.filter(c => c !== "")
                        readonly property bool grouped: modelData.cards.indexOf("") >= 0
                        readonly property real cardWidth: grouped ? 84 : 100
                        readonly property real step: grouped ? 30 : 112
                        readonly property var places: {
                            let out = [];
                            let at = 0;
                            for (let i = 0; i < modelData.cards.length; ++i) {
                                if (modelData.cards[i] === "") {
                                    at += cardWidth - step + 12;
                                    continue;
                                }
                                out.push(at);
                                at += step;
                            }
                            return out;
                        }
                        readonly property real span: places.length ? places[places.length - 1] + cardWidth : 0
                        x: (parent.width - span) / 2
                        y: 300
                        Repeater {
                            model: example.cards
                            Image {
                                required property string modelData
                                required property int index
                                x: example.places[index]
                                width: example.cardWidth
                                height: example.cardWidth * 1.4
                                source: "image://cards/" + modelData
                                sourceSize: Qt.size(width, height)
                            }
                        }
                    }
                }
            }
        }

        RoundButton {
            objectName: "close"
            x: 1100 - 46
            y: -16
        }
    }
}
