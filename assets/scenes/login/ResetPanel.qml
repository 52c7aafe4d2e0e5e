import QtQuick
import "../../ui"
import "../../theme"

// Password reset.
OtpPanel {
    titleId: "text_reset_title"
    phoneId: "text_reset_phone"
    otpId: "text_reset_otp"
    passwordId: "text_reset_password"
    confirmName: "Button_confirm"
    confirmId: "text_reset_button"
    backId: "text_reset_login"
}
