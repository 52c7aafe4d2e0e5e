import QtQuick
import "../../theme"

// The draining turn ring around an avatar: `fill` (0 to 1) is the part of the turn left; the
// ring turns from green to amber to red as it drains.
Canvas {
    property real fill: 1
    onFillChanged: requestPaint()
    onPaint: {
        var ctx = getContext("2d");
        ctx.reset();
        var r = Math.min(width, height) / 2 - 4;
        ctx.lineWidth = 7;
        ctx.strokeStyle = Theme.shadeMid;
        ctx.beginPath();
        ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI);
        ctx.stroke();
        ctx.strokeStyle = fill > 0.5 ? "#3ee07a" : (fill > 0.25 ? Theme.gold : "#ff4d4d");
        ctx.beginPath();
        ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * fill);
        ctx.stroke();
    }
}
