import QtQuick
import "../../theme"

// The score sheet of a Pool or Deals series "socre": a column per player (names under "top",
// totals under "buttom") and a row per deal (copies of "item" in
// "ScrollView/Viewport/Content"). Each line holds seven texts: the first names the line.
PanelFrame {
    id: page
    x: 90
    y: 40
    width: 1100
    height: 640
    headerHeight: 80

    readonly property int firstColumn: 140
    readonly property int column: 150

    // One baseline for the whole line: centring each line box would lift a Devanagari text,
    // whose line is taller, above the players' names.
    component Cell: Text {
        property string textId
        y: Math.round((parent.height + font.pixelSize * 0.7) / 2 - baselineOffset)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.pixelSize: parent.size
        font.bold: parent.strong
        color: parent.strong ? Theme.gold : Theme.text
    }
    // A header or footer line is strong; its first text is a fixed label.
    component Line: Row {
        property bool strong: false
        property int size: 22
        property string firstId
        width: page.firstColumn + 6 * page.column
        Cell { objectName: "text0"; width: page.firstColumn; textId: parent.firstId }
        Cell { objectName: "text1"; width: page.column }
        Cell { objectName: "text2"; width: page.column }
        Cell { objectName: "text3"; width: page.column }
        Cell { objectName: "text4"; width: page.column }
        Cell { objectName: "text5"; width: page.column }
        Cell { objectName: "text6"; width: page.column }
    }

    property Component item: Component {
        Rectangle {
            width: page.firstColumn + 6 * page.column
            height: 52
            radius: 10
            color: "#24000000"
            Line { height: parent.height }
        }
    }

    Text {
        objectName: "gameid"
        x: 40
        y: 20
        width: 900
        height: 44
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: 26
        font.bold: true
        color: Theme.gold
    }
    CloseButton {
        objectName: "close"
        x: parent.width - width - 18
        y: 12
    }

    Rectangle {
        x: 30
        y: 96
        width: page.firstColumn + 6 * page.column
        height: 56
        radius: 12
        color: Theme.panelDeep
        Line {
            objectName: "top"
            height: parent.height
            strong: true
            firstId: "text_score_deal"
        }
    }

    Item {
        objectName: "ScrollView"
        x: 30
        y: 160
        width: page.firstColumn + 6 * page.column
        height: 380
        clip: true
        Flickable {
            objectName: "Viewport"
            anchors.fill: parent
            contentWidth: width
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                objectName: "Content"
                width: parent.width
                spacing: 6
            }
        }
    }
    Text {
        x: 30
        y: 160
        width: page.firstColumn + 6 * page.column
        height: 380
        visible: rows.visibleChildren.length === 0
        property string textId: "text_score_empty"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        font.pixelSize: 24
        color: Theme.softText
    }

    Rectangle {
        x: 30
        y: 552
        width: page.firstColumn + 6 * page.column
        height: 60
        radius: 12
        border.color: Theme.gold
        border.width: 2
        color: Theme.panelDeep
        Line {
            objectName: "buttom"
            height: parent.height
            strong: true
            size: 24
            firstId: "text_score_total"
        }
    }
}
