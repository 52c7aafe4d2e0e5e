import QtQuick
import "../../theme"

// One player's row of the round result: name, outcome or cup, the declared hand in its groups
// over coloured group marks, and three scores. Its own picture is the row background. The
// templates "card" and "item_mask" are copied under "root_card" and "root_mask"; the marks are
// laid out 43 units right of the cards so that each mark spans exactly its group, with the
// meld's name in the strip below the cards.
Image {
    width: 1140
    height: 86
    sourceSize: Qt.size(width, height)
    source: "image://common/settlement_bg_row"

    property Component card: Component {
        Image {
            width: 46
            height: 64
            sourceSize: Qt.size(width, height)
            source: "image://cards/back"
            Rectangle {
                objectName: "wild"
                x: 2
                y: parent.height - height - 2
                width: 17
                height: 17
                radius: 8.5
                color: Theme.wildBadge
                border.color: Theme.gold
                border.width: 1.5
                visible: false
                Text {
                    anchors.centerIn: parent
                    text: "J"
                    font.pixelSize: 10
                    font.bold: true
                    color: Theme.text
                }
            }
        }
    }
    property Component item_mask: Component {
        Rectangle {
            width: 100
            height: 84
            radius: 9
            color: Theme.meldMark
            border.color: Theme.shade
            border.width: 1
            Text {
                objectName: "text_code"
                x: 2
                y: parent.height - 17
                width: parent.width - 4
                height: 16
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                // Long names shrink to fit a narrow group rather than lose their end.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
                elide: Text.ElideRight
                font.pixelSize: 14
                font.bold: true
                color: Theme.text
                style: Text.Raised
                styleColor: Theme.labelShadow
            }
        }
    }

    Text {
        objectName: "name"
        x: 22
        y: 10
        width: 200
        font.pixelSize: 22
        font.bold: true
        elide: Text.ElideRight
        color: Theme.text
    }
    Text {
        objectName: "result"
        x: 22
        y: 46
        width: 200
        font.pixelSize: 19
        font.bold: true
        color: "#ffb4a8"
    }
    Image {
        objectName: "cup"
        x: 20
        y: 40
        width: 40
        height: 40
        sourceSize: Qt.size(width, height)
        source: "image://common/cup"
        visible: false
    }

    Item {
        objectName: "root_mask"
        x: 468
        y: 43
    }
    Item {
        objectName: "root_card"
        x: 425
        y: 35
    }
    Text {
        objectName: "wait"
        x: 250
        y: 0
        width: 560
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 22
        font.italic: true
        color: "#d8f0e4"
    }

    Item {
        objectName: "root_scores"
        x: 820
        y: 0
        width: 320
        height: parent.height
        Text {
            objectName: "text1"
            x: 0
            width: 100
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 24
            font.bold: true
            color: Theme.text
        }
        Text {
            objectName: "text2"
            x: 104
            width: 100
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 24
            font.bold: true
            color: Theme.text
        }
        Text {
            objectName: "text3"
            x: 208
            width: 112
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 24
            font.bold: true
            color: Theme.gold
        }
    }
}
