/*
 * Paints the heads of the court figures: hair, face and the headgear of each rank, in units
 * centred on the card, with x = 0 down the middle of the face and negative y upwards. The pieces
 * are filled layers that hide one another's edges, so the caller must paint the veil before the
 * hair, the hair before the face, and the crown or cap last. None of these functions saves or
 * restores the painter, so pen and brush carry over from one step to the next.
 */
#include "engine/CourtHeads.h"

namespace engine::court {

void drawHair(QPainter& p, int rank)
{
    QPainterPath hair;
    // The y of the hair's lower ends, not a distance: the jack's -66 lies higher than -58, so his
    // hair is shorter. The curls below follow the same value.
    const double length = rank == Jack ? -66 : -58;
    hair.moveTo(-12, -100);
    hair.cubicTo(-30, -98, -26, -80, -24, length);
    hair.quadTo(-12, length + 6, -8, -70);
    hair.lineTo(8, -70);
    hair.quadTo(12, length + 6, 24, length);
    hair.cubicTo(26, -80, 30, -98, 12, -100);
    hair.closeSubpath();
    fill(p, hair, kGold);
    p.setPen(outline(1.4));
    for (const double x : { -19.0, 19.0 }) {
        QPainterPath curl;
        curl.moveTo(x, -90);
        // Multiplying x bows the strand outwards on both sides: 19 goes to 21.85 and -19 to
        // -21.85.
        curl.quadTo(x * 1.15, -80, x, length + 8);
        p.drawPath(curl);
    }
}

void drawFace(QPainter& p, int rank)
{
    // The neck goes first, so the head, which reaches down to y = -64, covers its upper edge at
    // -70.
    fill(p, polygon({ { -7, -70 }, { 7, -70 }, { 8, -58 }, { -8, -58 } }), kFlesh);
    fill(p, ellipse({ 0, -82 }, 14, 18), kFlesh);

    // Brows, eyes, nose and mouth in a few strokes.
    p.setPen(outline(1.5));
    p.drawLine(QPointF(-10, -89), QPointF(-3, -88));
    p.drawLine(QPointF(3, -88), QPointF(10, -89));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(-6, -84), 1.9, 1.5);
    p.drawEllipse(QPointF(6, -84), 1.9, 1.5);
    p.setPen(outline(1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    nose.moveTo(0, -83);
    nose.lineTo(-2.5, -75);
    nose.lineTo(1, -74);
    p.drawPath(nose);
    if (rank == Queen) {
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(0, -69), 4, 2.2);
    } else {
        p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-4, -69), QPointF(4, -69));
    }

    if (rank == King) {
        // Beard round the chin and a curled moustache.
        QPainterPath beard;
        // The beard's inner edge dips to y = -66, just under the mouth at -69, so the mouth drawn
        // earlier stays in view.
        beard.moveTo(-14, -80);
        beard.cubicTo(-16, -62, -8, -52, 0, -50);
        beard.cubicTo(8, -52, 16, -62, 14, -80);
        beard.quadTo(10, -66, 0, -66);
        beard.quadTo(-10, -66, -14, -80);
        beard.closeSubpath();
        fill(p, beard, kGold);
        p.setPen(outline(1.4));
        p.drawLine(QPointF(-4, -60), QPointF(-2, -55));
        p.drawLine(QPointF(4, -60), QPointF(2, -55));
        QPainterPath moustache;
        moustache.moveTo(-10, -70);
        moustache.quadTo(-5, -75, 0, -72);
        moustache.quadTo(5, -75, 10, -70);
        fill(p, moustache, kGold, 1.4);
    } else if (rank == Jack) {
        p.setPen(outline(1.4));
        QPainterPath moustache;
        moustache.moveTo(-7, -71);
        moustache.quadTo(0, -75, 7, -71);
        // With a brush set, the open arc would be filled down to the straight line between its
        // ends.
        p.setBrush(Qt::NoBrush);
        p.drawPath(moustache);
    }
}

void drawKingCrown(QPainter& p, const Dress& dress)
{
    // The cloth lining comes first and shows between the points, as it rises to y = -116 while the
    // gold dips to -106.
    fill(p, polygon({ { -15, -98 }, { 15, -98 }, { 12, -116 }, { -12, -116 } }), dress.robe);
    QPainterPath crown;
    crown.moveTo(-19, -96);
    crown.lineTo(-21, -118);
    crown.lineTo(-11, -106);
    crown.lineTo(0, -122);
    crown.lineTo(11, -106);
    crown.lineTo(21, -118);
    crown.lineTo(19, -96);
    crown.closeSubpath();
    fill(p, crown, kGold);
    // The band covers the crown's lower edge at y = -96 and carries the three jewels, centred at
    // -98.5.
    fill(p, polygon({ { -20, -102 }, { 20, -102 }, { 19, -95 }, { -19, -95 } }), kGold);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(0, -98.5), 3, 2.4);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(-11, -98.5), 2.4, 2);
    p.drawEllipse(QPointF(11, -98.5), 2.4, 2);
    p.setPen(outline(1.4));
    p.setBrush(kGold);
    // These repeat the three peaks of the outline above; move both together.
    for (const QPointF tip : { QPointF(-21, -118), QPointF(0, -122), QPointF(21, -118) })
        p.drawEllipse(tip, 2.8, 2.8);
}

// Spreads to 36 units on either side at the bottom, against 24 for the hair, so it frames the hair
// painted over it.
void drawVeil(QPainter& p, const Dress& dress)
{
    QPainterPath veil;
    veil.moveTo(-16, -104);
    veil.cubicTo(-40, -100, -38, -70, -36, -54);
    veil.lineTo(36, -54);
    veil.cubicTo(38, -70, 40, -100, 16, -104);
    veil.closeSubpath();
    fill(p, veil, dress.hood);
}

void drawQueenCrown(QPainter& p)
{
    QPainterPath crown;
    crown.moveTo(-15, -97);
    crown.lineTo(-16, -110);
    crown.quadTo(-8, -104, 0, -116);
    crown.quadTo(8, -104, 16, -110);
    crown.lineTo(15, -97);
    crown.closeSubpath();
    fill(p, crown, kGold);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(0, -102), 2.6, 2.6);
    p.setPen(outline(1.4));
    p.setBrush(kGold);
    // Sits on the middle peak, which is at y = -116.
    p.drawEllipse(QPointF(0, -117), 2.6, 2.6);
}

void drawJackCap(QPainter& p, const Dress& dress)
{
    // A plume sweeping back over the cap.
    QPainterPath plume;
    // Painted before the cap, which then hides the plume's root and the start of its quill.
    plume.moveTo(8, -106);
    plume.cubicTo(20, -126, 40, -124, 48, -112);
    plume.cubicTo(36, -116, 24, -112, 14, -100);
    plume.closeSubpath();
    fill(p, plume, kPaper);
    p.setPen(outline(1.2));
    p.drawLine(QPointF(14, -106), QPointF(40, -116));

    QPainterPath cap;
    cap.moveTo(-24, -96);
    cap.cubicTo(-26, -112, -10, -116, 4, -114);
    cap.cubicTo(20, -112, 28, -104, 24, -96);
    cap.closeSubpath();
    fill(p, cap, dress.hood);
    // The band overlaps the cap's lower edge at y = -96 and ends at -93, clear of the brows at
    // -89.
    fill(p, polygon({ { -24, -100 }, { 24, -100 }, { 23, -93 }, { -23, -93 } }), kGold);
}

} // namespace engine::court
