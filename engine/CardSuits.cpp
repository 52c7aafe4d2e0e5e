/*
 * Builds the suit symbols as paths in a unit box and paints them at a given place and size.
 * Painting scales the box by half the wanted size, so 14 gives a symbol about 28 units high. An
 * index other than 0, 1 or 2 takes the spade's shape, while colour goes by parity alone.
 */
#include "engine/CardSuits.h"

namespace engine {

namespace {

const QColor kRed(0xc4, 0x12, 0x2f);
const QColor kBlack(0x1c, 0x1c, 0x22);

QPainterPath heartPath()
{
    QPainterPath path;
    path.moveTo(0, 0.95);
    path.cubicTo(-0.4, 0.6, -1.05, 0.2, -1.0, -0.35);
    path.cubicTo(-0.95, -0.98, -0.2, -1.08, 0, -0.5);
    path.cubicTo(0.2, -1.08, 0.95, -0.98, 1.0, -0.35);
    path.cubicTo(1.05, 0.2, 0.4, 0.6, 0, 0.95);
    return path;
}

} // namespace

QPainterPath suitPath(int suit)
{
    QPainterPath path;
    switch (suit) {
    case 0: // diamonds
        path.moveTo(0, -1);
        path.lineTo(0.72, 0);
        path.lineTo(0, 1);
        path.lineTo(-0.72, 0);
        path.closeSubpath();
        break;
    case 1: // clubs
        path.addEllipse(QPointF(0, -0.48), 0.44, 0.44);
        path.addEllipse(QPointF(-0.5, 0.12), 0.44, 0.44);
        path.addEllipse(QPointF(0.5, 0.12), 0.44, 0.44);
        // Plugs the gap left between the three leaves.
        path.addRect(QRectF(-0.2, -0.3, 0.4, 0.6));
        path.moveTo(0, 0.1);
        path.lineTo(0.34, 1);
        path.lineTo(-0.34, 1);
        path.closeSubpath();
        break;
    case 2: // hearts
        path = heartPath();
        break;
    default: { // spades: a heart upside down with a stem
        QTransform flip;
        // Points are scaled first, then shifted: the heart's tip at 0.95 goes to -0.85 * 0.95 -
        // 0.18, about -0.99, just inside the box.
        flip.translate(0, -0.18);
        flip.scale(1, -0.85);
        path = flip.map(heartPath());
        path.moveTo(0, 0.2);
        path.lineTo(0.34, 1);
        path.lineTo(-0.34, 1);
        path.closeSubpath();
        break;
    }
    }
    // Set last, as hearts and spades replace the whole path, fill rule included. Qt's default
    // odd-even rule would leave holes where the club's parts overlap.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QColor suitColor(int suit)
{
    return suit % 2 == 0 ? kRed : kBlack;
}

void drawSuit(QPainter& p, int suit, QPointF centre, double halfSize, bool upsideDown)
{
    p.save();
    p.translate(centre);
    if (upsideDown)
        p.rotate(180);
    // Applied after the turn and with no pen, since an outline would be magnified too.
    p.scale(halfSize, halfSize);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColor(suit));
    p.drawPath(suitPath(suit));
    p.restore();
}

} // namespace engine
