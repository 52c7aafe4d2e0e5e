import QtQuick
import "../ui"
import "../theme"

// Sign-in scene: artwork on the left, the three account panels on the right under "panelRoot",
// the language page over them, the support and language buttons on top and the message layer
// above everything. The controller (LoginScene) opens and closes the panels and sets every text
// that changes; static texts carry a textId.
Item {
    id: scene
    objectName: "login"
    width: 1280
    height: 720

    // --- pieces of this scene (the shared ones are in assets/ui) --------------------------

    // "+91" and the mobile number field "Input_phoneNumber": ten digits on a phone keyboard.
    component MobileRow: Item {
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

    // The password field "Input_password": hidden text, no suggestions.
    component PasswordWell: InputWell {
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

    // The card on the right that every account panel draws itself on.
    component PanelCard: Item {
        x: 676
        y: 96
        width: 540
        height: 588
        Rectangle {
            x: 0
            y: 10
            width: parent.width
            height: parent.height
            radius: 32
            color: Theme.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 32
            border.color: Theme.gold
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelGreen }
                GradientStop { position: 1.0; color: Theme.panelDeep }
            }
        }
        Rectangle {
            x: 28
            y: 92
            width: parent.width - 56
            height: 2
            color: Theme.goldRule
        }
    }

    component PanelTitle: Text {
        y: 26
        width: 540
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 38
        font.bold: true
        color: Theme.gold
        style: Text.Raised
        styleColor: Theme.goldInkSoft
    }

    // A page over the whole panel root (taps beside its card go nowhere) holding one card.
    component Panel: Item {
        default property alias content: card.data
        anchors.fill: parent
        visible: false
        PanelCard { id: card }
    }

    // Registration and reset: number, PIN with its send button, new password, confirm, back.
    component OtpPanel: Panel {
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

    // --- background -----------------------------------------------------------------------

    Image {
        anchors.fill: parent
        source: "image://common/table_felt"
        sourceSize: Qt.size(1280, 720)
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#00062419" }
            GradientStop { position: 0.55; color: "#40062419" }
            GradientStop { position: 1.0; color: "#b0062419" }
        }
    }

    // Faint suit marks across the felt.
    Repeater {
        model: [
            { s: "\u2660", x: 70, y: 40, size: 150, r: -14 },
            { s: "\u2665", x: 470, y: 20, size: 120, r: 12 },
            { s: "\u2666", x: 560, y: 560, size: 140, r: -8 },
            { s: "\u2663", x: 30, y: 560, size: 130, r: 18 }
        ]
        Text {
            required property var modelData
            x: modelData.x
            y: modelData.y
            rotation: modelData.r
            text: modelData.s
            font.pixelSize: modelData.size
            color: Theme.text
            opacity: 0.05
        }
    }

    // Logo and tagline.
    Column {
        x: 40
        y: 64
        width: 580
        spacing: 4
        Text {
            property string textId: "text_login_logo"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 100
            font.weight: Font.Black
            color: Theme.gold
            style: Text.Raised
            styleColor: Theme.logoEdge
        }
        Text {
            property string textId: "text_tagline"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 28
            color: Theme.lightText
        }
        Text {
            property string textId: "text_login_subtitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 22
            color: Theme.softText
        }
    }

    // Three promises of the service, as badges under the logo.
    Row {
        x: 40 + (580 - width) / 2
        y: 318
        spacing: 18
        Repeater {
            model: [
                { glyph: "\u2714", key: "text_login_feature_safe" },
                { glyph: "\u26A1", key: "text_login_feature_fast" },
                { glyph: "\u260E", key: "text_login_feature_help" }
            ]
            Rectangle {
                required property var modelData
                width: 176
                height: 88
                radius: 18
                color: Theme.inset
                border.color: Theme.goldOutline
                border.width: 2
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    text: modelData.glyph
                    font.pixelSize: 28
                    color: Theme.gold
                }
                Text {
                    property string textId: modelData.key
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 50
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    font.pixelSize: 20
                    font.bold: true
                    color: Theme.lightText
                }
            }
        }
    }

    // A winning hand fanned under the logo: a pure sequence, a set and a joker.
    Item {
        x: 330
        y: 610
        Repeater {
            model: ["2-9", "2-10", "2-11", "2-12", "1-1", "3-1", "0-1", "joker-15"]
            Image {
                required property string modelData
                required property int index
                source: "image://cards/" + modelData
                sourceSize: Qt.size(120, 168)
                width: 120
                height: 168
                x: -width / 2
                y: -height
                transformOrigin: Item.Bottom
                rotation: (index - 3.5) * 8
                transform: Translate { x: (index - 3.5) * 30 }
            }
        }
    }

    Text {
        property string textId: "text_login_age"
        x: 40
        y: 650
        width: 580
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 18
        color: Theme.paleText
        opacity: 0.8
    }

    // --- pages ------------------------------------------------------------------------------

    Item {
        objectName: "panelRoot"
        anchors.fill: parent

        // Behind the pages; every page covers the whole root, so the blocker only ever shows.
        Rectangle {
            objectName: "block"
            anchors.fill: parent
            color: "transparent"
            visible: false
        }

        // Sign-in with mobile number and password.
        Panel {
            objectName: "panle_login"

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

        OtpPanel {
            objectName: "panle_join"
            titleId: "text_join_title"
            phoneId: "text_join_phone"
            otpId: "text_join_otp"
            passwordId: "text_join_password"
            confirmName: "Button_register"
            confirmId: "text_join_button"
            backId: "text_join_login"
        }

        OtpPanel {
            objectName: "panle_reset"
            titleId: "text_reset_title"
            phoneId: "text_reset_phone"
            otpId: "text_reset_otp"
            passwordId: "text_reset_password"
            confirmName: "Button_confirm"
            confirmId: "text_reset_button"
            backId: "text_reset_login"
        }

        // Language choice: two toggles, skip and confirm.
        Item {
            objectName: "language"
            anchors.fill: parent
            visible: false

            Rectangle {
                anchors.fill: parent
                color: Theme.dim
            }

            Item {
                objectName: "bg"
                anchors.centerIn: parent
                width: 600
                height: 440

                Rectangle {
                    x: 0
                    y: 10
                    width: parent.width
                    height: parent.height
                    radius: 32
                    color: Theme.shadow
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 32
                    border.color: Theme.gold
                    border.width: 3
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Theme.panelGreen }
                        GradientStop { position: 1.0; color: Theme.panelDeep }
                    }
                }
                PanelTitle {
                    width: 600
                    property string textId: "text_language"
                }

                Repeater {
                    model: [
                        { name: "en", key: "text_English", glyph: "A", row: 0 },
                        { name: "hindi", key: "text_Hindi", glyph: "\u0905", row: 1 }
                    ]
                    Item {
                        required property var modelData
                        objectName: modelData.name
                        x: 80
                        y: 112 + modelData.row * 104
                        width: 440
                        height: 88

                        Rectangle {
                            objectName: "tottle"
                            anchors.fill: parent
                            radius: 20
                            color: Theme.ink
                            border.color: Theme.line
                            border.width: 2

                            Rectangle {
                                x: 20
                                anchors.verticalCenter: parent.verticalCenter
                                width: 52
                                height: 52
                                radius: 26
                                color: "transparent"
                                border.color: Theme.gold
                                border.width: 3
                                Rectangle {
                                    objectName: "check"
                                    anchors.centerIn: parent
                                    width: 30
                                    height: 30
                                    radius: 15
                                    color: Theme.gold
                                    visible: false
                                }
                            }
                            Text {
                                x: 96
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.glyph
                                font.pixelSize: 34
                                font.bold: true
                                color: Theme.softText
                            }
                            Text {
                                property string textId: modelData.key
                                x: 150
                                anchors.verticalCenter: parent.verticalCenter
                                font.pixelSize: 30
                                font.bold: true
                                color: Theme.text
                            }
                        }
                    }
                }

                PictureButton {
                    objectName: "default"
                    x: 60
                    y: 332
                    width: 220
                    height: 76
                    source: "image://common/btn_grey"
                    labelColor: Theme.text
                    labelId: "text_default"
                }
                PictureButton {
                    objectName: "select"
                    x: 320
                    y: 332
                    width: 220
                    height: 76
                    source: "image://common/btn_yellow"
                    labelId: "text_select"
                }
            }
        }
    }

    // --- top bar and version: above the pages so they stay usable on every panel ---------------

    Row {
        x: 1280 - width - 24
        y: 20
        spacing: 16
        PillButton {
            objectName: "Button_language"
            glyph: "\u0905/A"
            labelId: "text_login_language"
        }
        PillButton {
            objectName: "server"
            glyph: "\u260E"
            labelId: "text_login_server"
        }
    }

    Text {
        objectName: "version"
        x: 1280 - width - 24
        y: 690
        font.pixelSize: 16
        color: Theme.paleText
        opacity: 0.7
    }

    MessageLayer {}
}
