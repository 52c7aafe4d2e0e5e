import QtQuick

// The invoice request: "bg/select" asks the server for the GST invoice document.
HallPage {
    titleId: "text_invoice_title"
    cardWidth: 680
    cardHeight: 380

    Item {
        objectName: "bg"
        anchors.fill: parent
        Text {
            property string textId: "text_invoice_hint"
            x: 50
            y: 70
            width: 580
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 24
            lineHeight: 1.2
            color: "#ffffff"
        }
        LabelButton {
            objectName: "select"
            x: 180
            y: 250
            width: 320
            height: 80
            picture: "btn_yellow"
            labelColor: "#4a2c00"
            labelSize: 28
            labelId: "text_invoice_button"
        }
    }
}
