import QtQuick
import "../../theme"

// The outcome of one order, "resultPanel": on the left the status badge "left/status", its text
// "left/info" and the error line "left/errorText"; on the right a label row per title; the
// button back to the lobby "btn_lobby".
Card {
    property alias titles: rowsHolder.titles
    objectName: "resultPanel"
    x: 90
    y: 120
    width: 1100
    height: 520
    visible: false
    Item {
        objectName: "left"
        x: 0
        y: 0
        width: 420
        height: parent.height
        StatusIcons {
            id: badges
            x: 150
            y: 70
        }
        Text {
            objectName: "info"
            y: 220
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 32
            font.bold: true
            color: badges.tone
        }
        Text {
            objectName: "errorText"
            x: 30
            y: 280
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 20
            color: "#f5b3b3"
        }
    }
    Rectangle {
        x: 420
        y: 40
        width: 2
        height: parent.height - 80
        color: Theme.walletLine
    }
    // up to seven label rows, as many as there are titles; more rows sit closer together
    Item {
        id: rowsHolder
        property var titles: []
        readonly property int step: titles.length > 6 ? 50 : titles.length > 4 ? 56 : 64
        // a failed order's figures are dimmed: nothing was credited or sent
        opacity: badges.bad.visible ? 0.6 : 1
        objectName: "right"
        x: 470
        y: titles.length > 4 ? 44 : 90
        width: 580
        height: 7 * step
        component ResultRow: InfoRow {
            property int index
            y: index * rowsHolder.step
            width: 580
            visible: index < rowsHolder.titles.length
            titleId: rowsHolder.titles[index] || ""
        }
        ResultRow { index: 0 }
        ResultRow { index: 1 }
        ResultRow { index: 2 }
        ResultRow { index: 3 }
        ResultRow { index: 4 }
        ResultRow { index: 5 }
        ResultRow { index: 6 }
    }
    GoldButton {
        objectName: "btn_lobby"
        x: 620
        y: 400
        width: 300
        labelId: "text_back_lobby"
    }
}
