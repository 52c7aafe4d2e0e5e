import QtQuick
import "../../ui"
import "../../theme"

// Registration.
OtpPanel {
    titleId: "text_join_title"
    phoneId: "text_join_phone"
    otpId: "text_join_otp"
    passwordId: "text_join_password"
    confirmName: "Button_register"
    confirmId: "text_join_button"
    backId: "text_join_login"
}
