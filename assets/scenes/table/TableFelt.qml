import QtQuick

// The backdrop and the table itself: the wooden rim, the felt and the logo printed on it.
Item {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2a1a10" }
            GradientStop { position: 1.0; color: "#120a05" }
        }
    }
    Rectangle {
        // the wooden rim
        x: 40
        y: 56
        width: 1200
        height: 600
        radius: 300
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#8a5a2b" }
            GradientStop { position: 0.5; color: "#5c3714" }
            GradientStop { position: 1.0; color: "#3b220c" }
        }
        border.color: "#c89b55"
        border.width: 3
        Rectangle {
            x: 22
            y: 22
            width: parent.width - 44
            height: parent.height - 44
            radius: height / 2
            border.color: "#083823"
            border.width: 4
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#0b4f35" }
                GradientStop { position: 0.5; color: "#11734c" }
                GradientStop { position: 1.0; color: "#0a4a31" }
            }
            Rectangle {
                // the felt's inner line
                anchors.centerIn: parent
                width: parent.width - 36
                height: parent.height - 36
                radius: height / 2
                color: "transparent"
                border.color: "#3022a06a"
                border.width: 2
            }
            Rectangle {
                // light over the middle of the table
                anchors.centerIn: parent
                width: parent.width * 0.8
                height: parent.height * 0.7
                radius: height / 2
                color: "#1a7a52"
                opacity: 0.35
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 300
                property string textId: "text_login_logo"
                font.pixelSize: 54
                font.bold: true
                // Spacing splits Devanagari's head-stroke: Latin letters only.
                font.letterSpacing: /[\u0900-\u097F]/.test(text) ? 0 : 18
                color: "#1d7a52"
                opacity: 0.55
            }
        }
    }
}
