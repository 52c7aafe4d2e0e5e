import QtQuick
import "../../theme"

// The red mark of a button that has something waiting.
Rectangle {
    width: 22
    height: 22
    radius: 11
    color: "#e53227"
    border.color: Theme.badgeRim
    border.width: 2
    visible: false
}
