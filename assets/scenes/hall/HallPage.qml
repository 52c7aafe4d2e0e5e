import QtQuick
import "../../ui"
import "../../theme"

// A lobby page that opens in place over the whole page root: a card in the middle with a gold
// frame, a title and a round close button ("close", unless `showClose` is false; hidden while
// `closeCovered`, when a box of the page with a close button of its own lies over the card). The
// page's elements go into the card.
Item {
    id: page
    default property alias content: card.data
    property alias card: card
    property alias titleId: title.textId
    property int cardWidth: 800
    property int cardHeight: 520
    property bool showClose: true
    property bool closeCovered: false
    anchors.fill: parent
    visible: false

    Item {
        id: card
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        width: page.cardWidth
        height: page.cardHeight

        Rectangle {
            x: 0
            y: 12
            width: parent.width
            height: parent.height
            radius: 30
            color: Theme.pageShadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 30
            border.color: Theme.gold
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.pageGreen }
                GradientStop { position: 0.45; color: Theme.pageMiddle }
                GradientStop { position: 1.0; color: Theme.pageDeep }
            }
        }
        // The title ribbon.
        Rectangle {
            x: (parent.width - width) / 2
            y: -26
            width: Math.max(320, title.implicitWidth + 80)
            height: 58
            radius: 29
            border.color: Theme.goldButtonRim
            border.width: 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.goldButtonTop }
                GradientStop { position: 1.0; color: Theme.goldButtonBottom }
            }
            Text {
                id: title
                property string textId
                anchors.centerIn: parent
                anchors.verticalCenterOffset: titleInk.offset
                font.pixelSize: 30
                font.bold: true
                color: Theme.goldInk
                InkOffset {
                    id: titleInk
                    target: title
                }
            }
        }
    }

    RoundButton {
        objectName: page.showClose ? "close" : ""
        visible: page.showClose && !page.closeCovered
        x: card.x + card.width - width / 2 - 14
        y: card.y - height / 2 + 14
    }
}
