import QtQuick

// The vertical shift that centres a one-line text on its ink above the baseline (descenders
// left out, so that labels side by side keep one baseline) rather than on its line: Devanagari
// and Latin glyphs sit differently in the line, so a line-centred Hindi label would ride high.
// Bind a label's anchors.verticalCenterOffset to `offset`.
TextMetrics {
    property Text target
    readonly property real offset: target === null || target.text === "" || target.lineCount > 1
        ? 0
        : target.height / 2 - target.baselineOffset - tightBoundingRect.y / 2
    font: target ? target.font : Qt.font({ pixelSize: 12 })
    text: target ? target.text : ""
}
