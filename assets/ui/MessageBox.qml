import QtQuick

// A message box: the text "content" and one button "confirm". MessageUI centres a copy of it
// on the message layer.
Item {
    width: 680
    height: 380

    Rectangle {
        x: 0
        y: 8
        width: parent.width
        height: parent.height
        radius: 28
        color: "#70000000"
    }
    Rectangle {
        anchors.fill: parent
        radius: 28
        border.color: "#f5c542"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1e7352" }
            GradientStop { position: 1.0; color: "#0b3626" }
        }
    }
    // A notice badge across the top edge.
    Rectangle {
        x: (parent.width - width) / 2
        y: -30
        width: 60
        height: 60
        radius: 30
        border.color: "#fff1b8"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#ffd95a" }
            GradientStop { position: 1.0; color: "#d99a16" }
        }
        Text {
            anchors.centerIn: parent
            text: "i"
            font.pixelSize: 34
            font.bold: true
            font.italic: true
            color: "#5a3a00"
        }
    }

    Text {
        objectName: "content"
        x: 48
        y: 48
        width: parent.width - 96
        height: 190
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: 28
        lineHeight: 1.15
        color: "#ffffff"
    }

    Image {
        objectName: "confirm"
        x: (parent.width - width) / 2
        y: parent.height - height - 36
        width: 240
        height: 80
        source: "image://common/btn_yellow"
        sourceSize: Qt.size(width, height)
        opacity: enabled ? 1 : 0.5
        InkText {
            textId: "text_ok"
            text: "OK"
            font.pixelSize: 32
            font.bold: true
            color: "#5a3a00"
        }
    }
}
