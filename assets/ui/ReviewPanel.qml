import QtQuick
import "../theme"

// The review of a deal, shared by the table and the lobby: the summary line "summary", the hand
// the player showed ("declared") beside the best grouping of the same cards ("best"), each a row
// of groups (copies of "group": its cards "cards" over its meld mark "mark"), and one row per
// turn under "turns/view/content" (copies of "row"). "deals" with "prev", "text" and "next"
// steps through the kept deals in the lobby; "empty" shows when there is nothing to review.
// Give the page its objectName where it is used; it covers its parent (the page root).
Item {
    id: page
    anchors.fill: parent
    visible: false

    property Component group: Component {
        Column {
            spacing: 3
            Row {
                objectName: "cards"
                spacing: -22
            }
            Rectangle {
                objectName: "mark"
                width: parent.width
                height: 18
                radius: 5
                color: Theme.meldMark
                Text {
                    objectName: "label"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    font.bold: true
                    color: Theme.text
                }
            }
        }
    }
    property Component card: Component {
        Image {
            width: 48
            height: 67
            sourceSize: Qt.size(width, height)
            source: "image://cards/back"
            Rectangle {
                objectName: "wild"
                x: 2
                y: parent.height - height - 2
                width: 16
                height: 16
                radius: 8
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
    property Component row: Component {
        Rectangle {
            width: 1120
            height: 54
            radius: 10
            color: Theme.insetFaint
            border.width: 2
            border.color: "transparent"
            component SmallCard: Image {
                y: 4
                width: 33
                height: 46
                sourceSize: Qt.size(width, height)
                source: "image://cards/back"
            }
            component Cell: Text {
                y: 0
                height: 54
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 19
                color: Theme.text
                elide: Text.ElideRight
            }
            Cell { objectName: "turn"; x: 18; width: 70; font.bold: true }
            SmallCard { objectName: "drawn"; x: 100 }
            Cell { objectName: "from"; x: 146; width: 190; font.pixelSize: 16; color: "#cfe8dc" }
            SmallCard { objectName: "threw"; x: 346 }
            Cell { objectName: "finish"; x: 392; width: 130; font.pixelSize: 16; color: Theme.gold }
            SmallCard { objectName: "best"; x: 530 }
            Cell { objectName: "points"; x: 590; width: 170; horizontalAlignment: Text.AlignHCenter }
            Cell {
                objectName: "lost"
                x: 770
                width: 110
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
            }
            Cell { objectName: "note"; x: 890; width: 222; font.pixelSize: 15; wrapMode: Text.Wrap; color: "#ffd27a" }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#b0000000"
    }
    Item {
        x: 30
        y: 12
        width: 1220
        height: 696
        Rectangle {
            x: 0
            y: 10
            width: parent.width
            height: parent.height
            radius: 30
            color: Theme.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 30
            border.color: Theme.gold
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.gamePageGreen }
                GradientStop { position: 0.55; color: Theme.gamePageMiddle }
                GradientStop { position: 1.0; color: Theme.gamePageDeep }
            }
        }

        Text {
            x: 40
            y: 14
            width: 420
            height: 40
            property string textId: "text_review_title"
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 28
            font.bold: true
            color: Theme.gold
        }
        Item {
            objectName: "deals"
            x: 470
            y: 14
            width: 560
            height: 40
            visible: false
            Rectangle {
                objectName: "prev"
                width: 48
                height: 40
                radius: 12
                color: Theme.panelDeep
                border.color: Theme.gold
                border.width: 2
                Text { anchors.centerIn: parent; text: "\u25C0"; font.pixelSize: 20; color: Theme.gold }
            }
            Text {
                objectName: "text"
                x: 60
                width: 440
                height: 40
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font.pixelSize: 20
                font.bold: true
                color: Theme.text
            }
            Rectangle {
                objectName: "next"
                x: 512
                width: 48
                height: 40
                radius: 12
                color: Theme.panelDeep
                border.color: Theme.gold
                border.width: 2
                Text { anchors.centerIn: parent; text: "\u25B6"; font.pixelSize: 20; color: Theme.gold }
            }
        }
        Rectangle {
            objectName: "close"
            x: parent.width - width - 18
            y: 12
            width: 56
            height: 56
            radius: 28
            color: Theme.panelDeep
            border.color: Theme.gold
            border.width: 3
            Text {
                anchors.centerIn: parent
                text: "\u2715"
                font.pixelSize: 26
                font.bold: true
                color: Theme.gold
            }
        }
        Text {
            objectName: "summary"
            x: 40
            y: 60
            width: 1140
            height: 30
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: 20
            font.bold: true
            color: Theme.text
        }

        component HandBox: Rectangle {
            property alias titleId: title.textId
            width: 560
            height: 140
            radius: 16
            color: Theme.insetLight
            border.color: Theme.line
            border.width: 2
            Text {
                id: title
                property string textId
                x: 16
                y: 6
                width: 330
                height: 28
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font.pixelSize: 19
                font.bold: true
                color: Theme.gold
            }
        }
        HandBox {
            objectName: "declared"
            x: 40
            y: 96
            titleId: "text_review_declared"
            Text {
                objectName: "points"
                x: 350
                y: 6
                width: 194
                height: 28
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 19
                font.bold: true
                color: Theme.text
            }
            Row {
                objectName: "groups"
                x: 14
                y: 40
                spacing: 8
            }
        }
        HandBox {
            objectName: "best"
            x: 620
            y: 96
            titleId: "text_review_best"
            Text {
                objectName: "points"
                x: 350
                y: 6
                width: 194
                height: 28
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 19
                font.bold: true
                color: Theme.text
            }
            Row {
                objectName: "groups"
                x: 14
                y: 40
                spacing: 8
            }
        }

        Item {
            objectName: "titles"
            x: 50
            y: 246
            width: 1120
            height: 30
            component Head: Text {
                height: 30
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font.pixelSize: 17
                font.bold: true
                color: Theme.gold
                property string textId
            }
            Head { x: 18; width: 80; textId: "text_review_turn" }
            Head { x: 100; width: 236; textId: "text_review_drawn" }
            Head { x: 346; width: 176; textId: "text_review_threw" }
            Head { x: 530; width: 70; textId: "text_review_best_throw" }
            Head { x: 600; width: 160; textId: "text_review_left"; horizontalAlignment: Text.AlignHCenter }
            Head { x: 770; width: 110; textId: "text_review_lost"; horizontalAlignment: Text.AlignHCenter }
        }
        Item {
            objectName: "turns"
            x: 50
            y: 280
            width: 1120
            height: 400
            clip: true
            Flickable {
                objectName: "view"
                anchors.fill: parent
                contentWidth: width
                contentHeight: rows.height
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: rows
                    objectName: "content"
                    width: parent.width
                    spacing: 4
                }
            }
        }
        Text {
            objectName: "empty"
            x: 80
            y: 300
            width: 1060
            height: 120
            visible: false
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            font.pixelSize: 24
            color: Theme.text
        }
    }
}
