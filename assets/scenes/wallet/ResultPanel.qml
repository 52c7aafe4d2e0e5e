import QtQuick

// The outcome of one order, "resultPanel": on the left the status badge "left/status", its text
// "left/info" and the error line "left/errorText"; on the right four label rows; the button
// back to the lobby "btn_lobby".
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
            color: Theme.red
        }
    }
    Rectangle {
        x: 420
        y: 40
        width: 2
        height: parent.height - 80
        color: Theme.line
    }
    Item {
        id: rowsHolder
        property var titles: []
        objectName: "right"
        x: 470
        y: 90
        width: 580
        height: 260
        InfoRow { y: 0; width: 580; titleId: rowsHolder.titles[0] || "" }
        InfoRow { y: 64; width: 580; titleId: rowsHolder.titles[1] || "" }
        InfoRow { y: 128; width: 580; titleId: rowsHolder.titles[2] || "" }
        InfoRow { y: 192; width: 580; titleId: rowsHolder.titles[3] || "" }
    }
    GoldButton {
        objectName: "btn_lobby"
        x: 620
        y: 400
        width: 300
        labelId: "text_back_lobby"
    }
}
