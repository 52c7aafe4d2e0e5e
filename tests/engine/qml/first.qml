import QtQuick

Item {
    objectName: "first"
    Rectangle {
        objectName: "btn_next"
        x: 580; y: 330; width: 120; height: 60
        color: "orange"
    }
}
