import QtQuick
import "../../ui"

// A page's action button: a drawn button picture with a label from the language table.
PictureButton {
    property string picture: "btn_yellow"
    width: 240
    height: 76
    source: "image://common/" + picture
}
