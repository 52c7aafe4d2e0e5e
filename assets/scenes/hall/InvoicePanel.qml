import QtQuick
import "../../theme"

// The invoice request: "bg/select" asks the server for the GST invoice document.
HallPage {
    titleId: "text_invoice_title"
    cardWidth: 680
    cardHeight: 380

    Item {
        objectName: "bg"
        anchors.fill: parent
        // A GST receipt: paper with its lines and a rupee seal.
        Item {
            x: 60
            y: 62
            width: 120
            height: 150
            Rectangle {
                x: 6
                y: 8
                width: 100
                height: 134
                radius: 8
                color: Theme.shadeMid
            }
            Rectangle {
                width: 100
                height: 134
                radius: 8
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#ffffff" }
                    GradientStop { position: 1.0; color: "#e4ece8" }
                }
                Text {
                    x: 12
                    y: 8
                    property string textId: "text_recharge_gst"
                    font.pixelSize: 20
                    font.bold: true
                    color: Theme.panelGreen
                }
                Repeater {
                    model: 4
                    Rectangle {
                        required property int index
                        x: 12
                        y: 42 + index * 18
                        width: index % 2 ? 52 : 76
                        height: 6
                        radius: 3
                        color: "#b9c9c1"
                    }
                }
            }
            Rectangle {
                x: 66
                y: 100
                width: 50
                height: 50
                radius: 25
                border.color: Theme.goldBadgeRim
                border.width: 2
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.goldBadgeTop }
                    GradientStop { position: 1.0; color: Theme.goldBadgeBottom }
                }
                Text {
                    anchors.centerIn: parent
                    text: "\u20B9"
                    font.pixelSize: 28
                    font.bold: true
                    color: Theme.goldInkSoft
                }
            }
        }
        Text {
            property string textId: "text_invoice_hint"
            x: 210
            y: 62
            width: 420
            height: 150
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: 24
            lineHeight: 1.2
            color: Theme.text
        }
        LabelButton {
            objectName: "select"
            x: 180
            y: 250
            width: 320
            height: 80
            picture: "btn_yellow"
            labelColor: Theme.goldInk
            labelSize: 28
            labelId: "text_invoice_button"
        }
    }
}
