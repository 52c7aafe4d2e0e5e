import QtQuick
import "../../ui"
import "../../theme"

// Sign-in with mobile number and password.
Panel {
    PanelTitle { property string textId: "text_login_title" }
    MobileRow {
        x: 40
        y: 132
        hintId: "text_login_phone"
    }
    PasswordWell {
        x: 40
        y: 224
        hintId: "text_login_password"
    }
    LinkButton {
        objectName: "Button_forget"
        x: 500 - width
        y: 300
        labelId: "text_login_forget"
    }
    PictureButton {
        objectName: "login_Button"
        x: 70
        y: 370
        width: 400
        height: 88
        source: "image://common/btn_yellow"
        labelId: "text_login_button"
    }
    LinkButton {
        objectName: "Button_join"
        x: (540 - width) / 2
        y: 490
        labelId: "text_login_join"
    }
}
