/*
 * Draws the result sheet's pictures with QPainter, so they need no image files. addResultPictures
 * registers a drawing callback and a size under each name the provider lacks. Both row backgrounds
 * go through drawRow and differ only in their colours. The callbacks draw in the pixel coordinates
 * of the registered size.
 */
#include "table/pages/ResultPictures.h"

#include "engine/PainterImageProvider.h"

#include <QLinearGradient>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

const QSize kRow(1140, 86);

void drawRow(QPainter& p, QColor top, QColor bottom, QColor edge)
{
    // The inset of 1 leaves room for half of the 2-wide pen: the body spans x 1 to 1139, so its
    // edge reaches 0 and 1140 and is not clipped.
    const QRectF body(1, 1, kRow.width() - 2, kRow.height() - 2);
    QLinearGradient fill(0, 0, 0, body.height());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(edge, 2));
    p.setBrush(fill);
    p.drawRoundedRect(body, 16, 16);
}

void drawCup(QPainter& p)
{
    QLinearGradient gold(0, 0, 96, 96);
    gold.setColorAt(0, QColor(0xff, 0xec, 0x9a));
    gold.setColorAt(0.5, QColor(0xf2, 0xb8, 0x2e));
    gold.setColorAt(1, QColor(0xa8, 0x6c, 0x0c));
    p.setPen(QPen(QColor(0x6a, 0x44, 0x06), 2.5));
    p.setBrush(gold);
    // Handles, then the bowl over them, the stem and the foot.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xd9, 0x9a, 0x1c), 7));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: 90
    // plus a span of 180 gives the left half, 270 plus 180 the right.
    p.drawArc(QRectF(8, 16, 30, 34), 90 * 16, 180 * 16);
    p.drawArc(QRectF(58, 16, 30, 34), 270 * 16, 180 * 16);
    p.setPen(QPen(QColor(0x6a, 0x44, 0x06), 2.5));
    p.setBrush(gold);
    QPainterPath bowl;
    bowl.moveTo(20, 12);
    bowl.lineTo(76, 12);
    bowl.cubicTo(76, 48, 64, 62, 48, 62);
    bowl.cubicTo(32, 62, 20, 48, 20, 12);
    p.drawPath(bowl);
    p.drawRect(QRectF(42, 62, 12, 14));
    p.drawRoundedRect(QRectF(26, 76, 44, 12), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QRectF(30, 18, 10, 24));
}

} // namespace

void addResultPictures(engine::PainterImageProvider& common)
{
    if (!common.has(u"settlement_bg_row"_s)) {
        common.add(u"settlement_bg_row"_s, kRow, [](QPainter& p) {
            drawRow(
                p, QColor(0x1c, 0x6e, 0x4f), QColor(0x12, 0x52, 0x3a), QColor(0x2f, 0x8a, 0x64));
        });
    }
    if (!common.has(u"settlement_bg_title2"_s)) {
        common.add(u"settlement_bg_title2"_s, kRow, [](QPainter& p) {
            drawRow(
                p, QColor(0x3a, 0x6a, 0x2a), QColor(0x24, 0x4c, 0x1c), QColor(0xf5, 0xc5, 0x42));
        });
    }
    // The size must stay 96 by 96, since drawCup uses fixed coordinates.
    if (!common.has(u"cup"_s))
        common.add(u"cup"_s, QSize(96, 96), drawCup);
}
