import QtQuick
import "../../ui"
import "../../theme"

// The password field "Input_password": hidden text, no suggestions.
InputWell {
    width: 460
    showHint: secret.length === 0
    FieldStyle {
        id: secret
        objectName: "Input_password"
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        maximumLength: 64
    }
}
