import QtQuick
import "../../theme"

// The profile page: avatar, editable name and account number on the left ("back_name"), the
// balances with their deposit and withdrawal buttons on the right ("back_content").
HallPage {
    titleId: "text_profile_title"
    cardWidth: 940
    cardHeight: 500

    component Balance: Item {
        property alias labelId: label.textId
        property alias accent: bar.color
        default property alias extra: holder.data
        width: 520
        height: 84
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.inset
            border.color: Theme.line
            border.width: 2
        }
        Rectangle {
            id: bar
            x: 0
            width: 10
            height: parent.height
            radius: 5
        }
        Text {
            id: label
            property string textId
            x: 28
            y: 10
            font.pixelSize: 20
            color: Theme.softText
        }
        Text {
            objectName: "coin"
            x: 28
            y: 36
            font.pixelSize: 32
            font.bold: true
            color: Theme.text
        }
        Item {
            id: holder
            anchors.fill: parent
        }
    }

    Item {
        objectName: "back_name"
        x: 40
        y: 60
        width: 300
        height: 400

        Rectangle {
            anchors.fill: parent
            radius: 22
            color: Theme.insetFaint
        }
        Item {
            objectName: "view_head"
            x: 70
            y: 24
            width: 160
            height: 160
            // A tile in the avatar mask's colour: the mask's corners blend into it.
            Rectangle {
                x: -10
                y: -10
                width: 180
                height: 180
                radius: 28
                color: "#093021"
                border.color: Theme.line
                border.width: 2
            }
            Item {
                objectName: "mask"
                x: 12
                y: 12
                width: 136
                height: 136
                Image {
                    objectName: "img"
                    anchors.fill: parent
                    sourceSize: Qt.size(136, 136)
                }
                Image {
                    anchors.fill: parent
                    source: "image://common/avatar_mask"
                    sourceSize: Qt.size(136, 136)
                }
            }
            Image {
                anchors.fill: parent
                source: "image://common/avatar_frame"
                sourceSize: Qt.size(160, 160)
            }
            Rectangle {
                x: 116
                y: 116
                width: 44
                height: 44
                radius: 22
                color: Theme.gold
                border.color: Theme.badgeRim
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: "\u270E"
                    font.pixelSize: 24
                    color: Theme.goldInk
                }
            }
        }
        Rectangle {
            x: 24
            y: 204
            width: 252
            height: 60
            radius: 14
            color: Theme.ink
            border.color: Theme.gold
            border.width: 2
            // A plain text input: the lobby loads no controls module for one field.
            TextInput {
                objectName: "InputFieldName"
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font.pixelSize: 26
                font.bold: true
                color: Theme.text
                selectionColor: "#806fb08f"
                maximumLength: 24
            }
        }
        Text {
            property string textId: "text_profile_account"
            y: 286
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 18
            color: Theme.softText
        }
        Text {
            objectName: "text_account_id"
            y: 312
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 26
            font.bold: true
            color: Theme.gold
        }
    }

    Column {
        objectName: "back_content"
        x: 380
        y: 56
        spacing: 14
        Balance {
            objectName: "total"
            labelId: "text_profile_total"
            accent: Theme.gold
        }
        Balance {
            objectName: "deposit"
            labelId: "text_profile_deposit"
            accent: Theme.markGreen
            LabelButton {
                objectName: "Button"
                x: 330
                y: 14
                width: 176
                height: 56
                picture: "btn_yellow"
                labelColor: Theme.goldInk
                labelId: "text_add_cash"
            }
        }
        Balance {
            objectName: "withdraw"
            labelId: "text_profile_winnings"
            accent: "#4fb3ff"
            LabelButton {
                objectName: "Button"
                x: 330
                y: 14
                width: 176
                height: 56
                picture: "btn_green"
                labelId: "text_profile_withdraw"
            }
        }
        Balance {
            objectName: "bonus"
            labelId: "text_profile_bonus"
            accent: "#e57cff"
        }
    }
}
