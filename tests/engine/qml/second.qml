import QtQuick

Item {
    objectName: "second"
    Text { objectName: "title"; text: "second" }
}
