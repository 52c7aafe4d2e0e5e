import QtQuick
import "../../theme"

// A captioned input of an account sheet; the field's own "Text" mirrors what it shows.
Item {
    property alias captionId: caption.textId
    property alias fieldName: field.objectName
    property alias field: field
    x: 40
    width: 560
    height: 100
    Text {
        id: caption
        property string textId
        font.pixelSize: 20
        color: Theme.walletSoft
    }
    WalletField {
        id: field
        y: 30
        width: parent.width
        Text {
            objectName: "Text"
            visible: false
            text: parent.text
        }
    }
}
