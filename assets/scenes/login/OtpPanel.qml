import QtQuick
import "../../ui"
import "../../theme"

// Registration and reset: number, PIN with its send button, new password, confirm, back.
Panel {
    property alias titleId: title.textId
    property alias phoneId: mobile.hintId
    property alias otpId: otpWell.hintId
    property alias passwordId: password.hintId
    property alias confirmName: confirm.objectName
    property alias confirmId: confirm.labelId
    property alias backId: back.labelId

    PanelTitle {
        id: title
        property string textId
    }
    MobileRow {
        id: mobile
        x: 40
        y: 124
    }
    InputWell {
        id: otpWell
        x: 40
        y: 210
        width: 270
        showHint: otp.length === 0
        FieldStyle {
            id: otp
            objectName: "Input_otp"
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            maximumLength: 8
        }
    }
    PictureButton {
        objectName: "Button_send"
        x: 326
        y: 210
        width: 174
        height: 68
        source: "image://common/btn_green"
        InkText {
            objectName: "Text"
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 24
            font.bold: true
            color: Theme.text
        }
    }
    PasswordWell {
        id: password
        x: 40
        y: 296
    }
    PictureButton {
        id: confirm
        x: 70
        y: 392
        width: 400
        height: 88
        source: "image://common/btn_yellow"
    }
    LinkButton {
        id: back
        objectName: "Button_login"
        x: (540 - width) / 2
        y: 500
    }
}
