import QtQuick

// The in-game pages' root: "block" and the pages' elements. (The pages' artwork replaces this.)
Item {
    Rectangle {
        objectName: "block"
        anchors.fill: parent
        color: "#a6000000"
        visible: false
    }
    Item { objectName: "page_result"; anchors.fill: parent; visible: false }
    Item { objectName: "page_total"; anchors.fill: parent; visible: false }
    Item { objectName: "page_setting"; anchors.fill: parent; visible: false }
    Item { objectName: "socre"; anchors.fill: parent; visible: false }
    Item { objectName: "more"; anchors.fill: parent; visible: false }
    Item { objectName: "info"; anchors.fill: parent; visible: false }
}
