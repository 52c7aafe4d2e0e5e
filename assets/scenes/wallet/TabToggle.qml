import QtQuick
import QtQuick.Controls.Basic
import "../../ui"
import "../../theme"

// One tab of the KYC page: a checkable, mutually exclusive toggle with a step number.
AbstractButton {
    id: tab
    property alias labelId: tabLabel.textId
    property alias step: stepText.text
    checkable: true
    autoExclusive: true
    width: 290
    height: 88
    background: Rectangle {
        radius: 18
        color: tab.checked ? Theme.walletSelected : Theme.walletTile
        border.color: tab.checked ? Theme.gold : Theme.walletLine
        border.width: 2
    }
    contentItem: Item {
        Rectangle {
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            radius: 22
            color: tab.checked ? Theme.gold : Theme.walletButton
            Text {
                id: stepText
                anchors.centerIn: parent
                font.pixelSize: 22
                font.bold: true
                color: tab.checked ? Theme.walletInk : Theme.walletSoft
            }
        }
        Text {
            id: tabLabel
            property string textId
            x: 78
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: ink.offset
            width: parent.width - (mark.shown ? 130 : 90)
            wrapMode: Text.WordWrap
            font.pixelSize: 22
            font.bold: true
            color: tab.checked ? Theme.text : Theme.walletSoft
            InkOffset {
                id: ink
                target: tabLabel
            }
        }
    }
    // the state of the tab's document, "mark": one of its badges shows
    Item {
        id: mark
        readonly property bool shown: review.visible || verified.visible || refused.visible
        objectName: "mark"
        x: parent.width - 50
        y: (parent.height - height) / 2
        width: 34
        height: 34
        component Mark: Rectangle {
            property alias glyph: markGlyph.text
            anchors.fill: parent
            radius: 17
            visible: false
            Text {
                id: markGlyph
                anchors.centerIn: parent
                font.pixelSize: 18
                font.bold: true
                color: Theme.text
            }
        }
        Mark { id: review; objectName: "review"; color: Theme.pending; glyph: "\u231B" }
        Mark { id: verified; objectName: "verified"; color: Theme.badgeDone; glyph: "\u2713" }
        Mark { id: refused; objectName: "refused"; color: Theme.badgeFailed; glyph: "!" }
    }
}
