import QtQuick
import "../../ui"

// The in-game pages over the table: the shared blocker "block" and, in the order the page
// stack registers them, the round result, the final standings, settings, the score sheet, the
// side menu and the table information; the deal review opens over any of them.
Item {
    width: 1280
    height: 720

    Rectangle {
        objectName: "block"
        anchors.fill: parent
        color: "#a0000000"
        visible: false
    }
    ResultPanel { objectName: "page_result" }
    TotalPanel { objectName: "page_total" }
    SettingsPanel {
        objectName: "page_setting"
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
    }
    ScorePanel { objectName: "socre" }
    MorePanel { objectName: "more" }
    InfoPanel { objectName: "info" }
    ReviewPanel { objectName: "page_review" }
}
