pragma Singleton
import QtQuick

// Colours and sizes shared by the wallet's pages.
QtObject {
    readonly property color ink: "#0b2233"
    readonly property color night: "#06141f"
    readonly property color card: "#12344a"
    readonly property color cardHigh: "#184660"
    readonly property color line: "#2b5d78"
    readonly property color gold: "#f5c542"
    readonly property color goldDeep: "#c9901a"
    readonly property color text: "#ffffff"
    readonly property color soft: "#9fc3d6"
    readonly property color green: "#2fd07a"
    readonly property color red: "#ff6b6b"
    readonly property color blue: "#4a7bf2"
    readonly property color pending: "#8b97df"
}
