#include "engine/CourtFigures.h"

#include "engine/CardSuits.h"
#include "engine/CourtHeads.h"
#include "engine/CourtInks.h"

#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <cmath>

namespace engine {

namespace {

using namespace court;

// Four dresses taken in turn over suits and ranks: no two courts of a suit, and no two of a
// rank, dress alike.
Dress dressOf(int suit, int rank)
{
    const Dress dresses[] = { { kRed, kBlue, kGold, kBlue }, { kBlue, kRed, kGold, kRed },
        { kRed, kInk, kGold, kInk }, { kBlue, kGold, kRed, kRed } };
    return dresses[(suit + rank) % 4];
}

// The panel: the card less its margins, less the two corners that hold the indices.
QPolygonF panel(double inset)
{
    const double d = inset;
    return QPolygonF(
        { { 52 + d, 12 + d }, { 188 - d, 12 + d }, { 188 - d, 190 - d }, { 148 - d, 190 - d },
            { 148 - d, 268 - d }, { 12 + d, 268 - d }, { 12 + d, 90 + d }, { 52 + d, 90 + d } });
}

// The halves meet on a slanted line through the centre; y = -kSlant * x above the centre.
constexpr double kSlant = 0.12;

QPainterPath upperHalf()
{
    QPainterPath half;
    half.addPolygon(QPolygonF(
        { { -100, -140 }, { 100, -140 }, { 100, -100 * kSlant }, { -100, 100 * kSlant } }));
    half.closeSubpath();
    return half;
}

// The body from the shoulders down, past the dividing line: a robe with a gold front and a
// chain of lozenges between two banded sleeves, studded in gold.
void drawRobe(QPainter& p, const Dress& dress)
{
    QPainterPath robe;
    robe.moveTo(-10, -64);
    robe.cubicTo(-24, -60, -40, -58, -52, -52);
    robe.cubicTo(-64, -46, -72, -34, -74, -18);
    robe.lineTo(-76, 30);
    robe.lineTo(76, 30);
    robe.lineTo(74, -18);
    robe.cubicTo(72, -34, 64, -46, 52, -52);
    robe.cubicTo(40, -58, 24, -60, 10, -64);
    robe.closeSubpath();
    fill(p, robe, dress.robe);

    for (const double side : { -1.0, 1.0 }) {
        QPainterPath sleeve;
        sleeve.moveTo(side * 50, -53);
        sleeve.cubicTo(side * 64, -46, side * 72, -34, side * 74, -18);
        sleeve.lineTo(side * 76, 30);
        sleeve.lineTo(side * 52, 30);
        sleeve.cubicTo(side * 50, 0, side * 48, -30, side * 38, -50);
        sleeve.closeSubpath();
        fill(p, sleeve, dress.sleeve);
        p.save();
        p.setClipPath(sleeve, Qt::IntersectClip);
        for (const double y : { -34.0, -6.0 }) {
            fill(p,
                polygon({ { side * 30, y }, { side * 90, y - 4 }, { side * 90, y + 3 },
                    { side * 30, y + 7 } }),
                dress.band, 1.6);
        }
        p.restore();
        // A fold down the robe beside the sleeve.
        p.setPen(outline(1.4));
        p.setBrush(Qt::NoBrush);
        QPainterPath fold;
        fold.moveTo(side * 30, -52);
        fold.quadTo(side * 34, -20, side * 40, 20);
        p.drawPath(fold);
    }

    const QPainterPath front = polygon({ { -12, -62 }, { 12, -62 }, { 24, 30 }, { -24, 30 } });
    fill(p, front, kGold);
    for (double y = -46; y < 12; y += 13)
        fill(p, polygon({ { 0, y - 5.5 }, { 5.5, y }, { 0, y + 5.5 }, { -5.5, y } }), dress.robe,
            1.6);
    // Gold studs down the robe on either side of the front.
    for (const double side : { -1.0, 1.0 })
        for (const double y : { -46.0, -28.0, -10.0 })
            fill(p, ellipse({ side * (22 - y * 0.1), y }, 2.6, 2.6), kGold, 1.2);
}

// An ermine collar for the king, a jewelled one for the queen, a plain one for the jack.
void drawCollar(QPainter& p, const Dress& dress, int rank)
{
    if (rank == King) {
        const QPainterPath collar = ellipse({ 0, -56 }, 40, 11);
        fill(p, collar, kPaper);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (const double x : { -28.0, -14.0, 14.0, 28.0 }) {
            p.drawPath(polygon({ { x, -58 }, { x + 2.2, -52 }, { x - 2.2, -52 } }));
        }
    } else {
        const QPainterPath collar = ellipse({ 0, -57 }, 30, 8);
        fill(p, collar, rank == Queen ? kGold : dress.hood);
        if (rank == Queen) {
            p.setPen(Qt::NoPen);
            p.setBrush(kRed);
            for (const double x : { -16.0, 0.0, 16.0 })
                p.drawEllipse(QPointF(x, -55), 2.6, 2.6);
        }
    }
}

// The king's sword, held upright in his right hand.
void drawSword(QPainter& p)
{
    const double x = -36;
    fill(p,
        polygon({ { x - 3.5, -46 }, { x - 3.5, -110 }, { x, -120 }, { x + 3.5, -110 },
            { x + 3.5, -46 } }),
        kSteel);
    fill(p, polygon({ { x - 11, -48 }, { x + 11, -48 }, { x + 11, -43 }, { x - 11, -43 } }), kGold);
    fill(p, polygon({ { x - 2.5, -43 }, { x + 2.5, -43 }, { x + 2.5, -30 }, { x - 2.5, -30 } }),
        kInk);
    fill(p, ellipse({ x, -28 }, 3.4, 3.4), kGold, 1.4);
}

// The queen's flower, a five-petalled rose on a stem with a leaf.
void drawFlower(QPainter& p)
{
    const QPointF head(40, -80);
    p.setPen(QPen(kInk, 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head, QPointF(34, -38));
    QPainterPath leaf;
    leaf.moveTo(37, -58);
    leaf.quadTo(48, -68, 54, -60);
    leaf.quadTo(46, -52, 37, -58);
    fill(p, leaf, kBlue, 1.4);
    for (int i = 0; i < 5; ++i) {
        const double angle = qDegreesToRadians(-90.0 + 72 * i);
        fill(p, ellipse(head + 6.5 * QPointF(std::cos(angle), std::sin(angle)), 5.4, 5.4), kRed,
            1.4);
    }
    fill(p, ellipse(head, 3.8, 3.8), kGold, 1.2);
}

// The jack's staff with a gold head.
void drawStaff(QPainter& p)
{
    const double x = -36;
    fill(p, polygon({ { x - 2.2, -100 }, { x + 2.2, -100 }, { x + 2.2, -30 }, { x - 2.2, -30 } }),
        kGold, 1.6);
    QPainterPath head;
    head.moveTo(x, -122);
    head.quadTo(x + 8, -112, x, -100);
    head.quadTo(x - 8, -112, x, -122);
    fill(p, head, kSteel, 1.6);
}

// The forearm, from the elbow in the sleeve, and the hand that holds the king's sword, the
// queen's flower or the jack's staff.
void drawHand(QPainter& p, const Dress& dress, QPointF hand)
{
    const QPointF elbow(hand.x() < 0 ? -62 : 62, 2);
    const QPointF along = (hand - elbow) / std::hypot(hand.x() - elbow.x(), hand.y() - elbow.y());
    const QPointF across(-along.y(), along.x());
    const QPointF wrist = hand - 5 * along;
    fill(p,
        polygon({ elbow + 9 * across, wrist + 7 * across, wrist - 7 * across, elbow - 9 * across }),
        dress.sleeve);
    const QPointF cuff = wrist - 6 * along;
    fill(p,
        polygon({ cuff + 8 * across, wrist + 8 * across, wrist - 8 * across, cuff - 8 * across }),
        kGold, 1.6);
    fill(p, ellipse(hand, 6, 5.4), kFlesh, 1.6);
}

void drawFigure(QPainter& p, int suit, int rank)
{
    const Dress dress = dressOf(suit, rank);
    drawRobe(p, dress);
    if (rank == Queen)
        drawVeil(p, dress);
    drawCollar(p, dress, rank);
    if (rank == Queen)
        drawFlower(p);
    drawHair(p, rank);
    drawFace(p, rank);
    switch (rank) {
    case King:
        drawKingCrown(p, dress);
        drawSword(p);
        drawHand(p, dress, { -36, -34 });
        break;
    case Queen:
        drawQueenCrown(p);
        drawHand(p, dress, { 34, -36 });
        break;
    default:
        drawJackCap(p, dress);
        drawStaff(p);
        drawHand(p, dress, { -36, -36 });
        break;
    }
    drawSuit(p, suit, QPointF(68, -104), 10);
}

} // namespace

void drawCourtFigure(QPainter& p, int suit, int rank)
{
    QPainterPath inside;
    inside.addPolygon(panel(0));
    inside.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawPath(inside);

    // The upper figure is drawn once into a layer of the device's pixels, then laid down twice,
    // the second time turned half a turn about the card's centre: with the card filling the
    // device, that maps pixels onto pixels, so both halves are as sharp as drawn directly.
    const QPointF centre(100, 140);
    QPainterPath clip;
    clip.addPolygon(panel(3).translated(-centre));
    clip.closeSubpath();
    clip = clip.intersected(upperHalf());
    QImage layer(p.device()->width(), p.device()->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter figure(&layer);
        figure.setRenderHints(p.renderHints());
        figure.setTransform(p.transform());
        figure.translate(centre);
        figure.setClipPath(clip);
        drawFigure(figure, suit, rank);
    }
    const QPointF pivot = p.transform().map(centre);
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, layer);
    p.translate(2 * pivot);
    p.rotate(180);
    p.drawImage(0, 0, layer);
    p.restore();

    // The dividing line and the frame in the suit's colour: a strong outer line, a fine inner.
    p.setPen(outline(1.6));
    p.drawLine(QPointF(12, 140 + 88 * kSlant), QPointF(188, 140 - 88 * kSlant));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(suitColor(suit), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(panel(0));
    p.setPen(QPen(suitColor(suit), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(panel(4));
}

} // namespace engine
