import QtQuick
import "../../theme"

// One seat around the table: the free face "empty" and the occupied face "avat".
Item {
    width: 130
    height: 150

    Item {
        objectName: "empty"
        width: 130
        height: 150
        Rectangle {
            x: 25
            y: 0
            width: 80
            height: 80
            radius: 40
            color: Theme.inset
            border.color: "#80b8e0c8"
            border.width: 2
        }
        Text {
            objectName: "text_label"
            property string textId: "text_empty"
            x: 0
            y: 90
            width: 130
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 17
            color: "#b8e0c8"
        }
    }
    SeatFace {
        objectName: "avat"
        opacity: 0
    }
}
