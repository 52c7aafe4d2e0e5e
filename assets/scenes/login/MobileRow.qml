import QtQuick
import "../../ui"
import "../../theme"

// "+91" and the mobile number field "Input_phoneNumber": ten digits on a phone keyboard.
Item {
    property alias hintId: well.hintId
    width: 460
    height: 68
    Rectangle {
        width: 96
        height: 68
        radius: 16
        color: "#14513a"
        border.color: Theme.line
        border.width: 2
        Text {
            property string textId: "text_login_country"
            anchors.centerIn: parent
            font.pixelSize: 28
            font.bold: true
            color: Theme.gold
        }
    }
    InputWell {
        id: well
        x: 108
        width: 352
        showHint: digits.length === 0
        FieldStyle {
            id: digits
            objectName: "Input_phoneNumber"
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            maximumLength: 10
        }
    }
}
