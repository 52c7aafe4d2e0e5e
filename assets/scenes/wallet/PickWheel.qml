import QtQuick

// One wheel of a picker: a list of 70-unit entries ("view/content") scrolled under a centre
// band. The margin above lets the first entry reach the band; the page snaps the wheel to an
// entry when the finger lets go. A flick does not coast on: the wheel stops where it is let go.
Flickable {
    width: 140
    height: 210
    clip: true
    contentWidth: width
    contentHeight: entries.height
    topMargin: 70
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 1
    flickDeceleration: 100000
    Item {
        objectName: "view"
        width: parent.width
        height: entries.height
        Column {
            id: entries
            objectName: "content"
            width: parent.width
        }
    }
}
