import QtQuick
import "../../theme"

// The picker stack "select_ui": a clear blocker "block" that closes the open picker when
// tapped, the date picker (day, month and year wheels) and the list picker.
Item {
    objectName: "select_ui"
    anchors.fill: parent

    Rectangle {
        objectName: "block"
        anchors.fill: parent
        color: Theme.shade
        visible: false
    }

    PickerFrame {
        objectName: "page_date_pick"
        property Component item: PickEntry { }
        width: 440
        height: 230
        Item {
            objectName: "list_total"
            anchors.fill: parent
            PickWheel { objectName: "list_view_day"; x: 0; width: 130 }
            PickWheel { objectName: "list_view_month"; x: 140; width: 130 }
            PickWheel { objectName: "list_view_year"; x: 280; width: 140 }
        }
    }

    PickerFrame {
        objectName: "page_list_pick"
        property Component item: PickEntry { width: 360 }
        width: 380
        height: 230
        PickWheel { objectName: "list_view"; width: 360 }
    }
}
