import QtQuick

Item {
    objectName: "broken"
    thisPropertyDoesNotExist: 1
}
