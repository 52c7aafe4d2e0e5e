#include "engine/CommonPictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

using namespace Qt::StringLiterals;

namespace engine {

namespace {

// The cloth's weave: a faint light thread down every 6 units and a faint dark one across.
constexpr int kWeavePeriod = 6;
const QColor kThreadDown(255, 255, 255, 10);
const QColor kThreadAcross(0, 0, 0, 14);

void drawThreads(QPainter& p, double width, double height)
{
    p.setPen(QPen(kThreadDown, 1));
    for (int x = 0; x < width; x += kWeavePeriod)
        p.drawLine(QPointF(x, 0), QPointF(x, height));
    p.setPen(QPen(kThreadAcross, 1));
    for (int y = 0; y < height; y += kWeavePeriod)
        p.drawLine(QPointF(0, y), QPointF(width, y));
}

} // namespace

// Where one period of the weave is a whole number of pixels (at the design size and at every
// scale that is a multiple of 1/6), the weave is one period drawn the same way and repeated:
// the same pixels as every thread drawn alone, in a fraction of the time. Otherwise the
// threads are drawn one by one.
void drawClothWeave(QPainter& p, QSizeF cloth)
{
    const QTransform scale = p.transform();
    const double tileWidth = kWeavePeriod * scale.m11();
    const double tileHeight = kWeavePeriod * scale.m22();
    const bool whole = scale.type() <= QTransform::TxScale
        && std::abs(tileWidth - std::round(tileWidth)) < 1e-6
        && std::abs(tileHeight - std::round(tileHeight)) < 1e-6 && tileWidth >= 1
        && tileHeight >= 1;
    if (!whole) {
        drawThreads(p, cloth.width(), cloth.height());
        return;
    }
    QImage tile(int(std::round(tileWidth)), int(std::round(tileHeight)),
        QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    {
        QPainter period(&tile);
        period.setRenderHints(p.renderHints());
        period.scale(scale.m11(), scale.m22());
        // The threads on both edges of the period: each lies half on either side of its line.
        drawThreads(period, kWeavePeriod + 1, kWeavePeriod + 1);
    }
    QBrush weave(tile);
    weave.setTransform(QTransform::fromScale(1 / scale.m11(), 1 / scale.m22()));
    p.fillRect(QRectF(QPointF(0, 0), cloth), weave);
}

void drawGlossyButton(QPainter& p, QColor top, QColor bottom, QColor edge, Gloss gloss)
{
    const QRectF body(2, 2, 236, 76);
    QLinearGradient fill(0, body.top(), 0, body.bottom());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(edge, 3));
    p.setBrush(fill);
    p.drawRoundedRect(body, gloss.radius, gloss.radius);
    QLinearGradient shine(0, body.top(), 0, body.center().y());
    shine.setColorAt(0, QColor(255, 255, 255, gloss.shineAlpha));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(
        body.adjusted(8, 4, -8, -body.height() / 2), gloss.shineRadius, gloss.shineRadius);
}

namespace {

// The common atlas's round-ended buttons.
void drawButton(QPainter& p, QColor top, QColor bottom, QColor edge)
{
    drawGlossyButton(p, top, bottom, edge, Gloss { 38, 28, 110 });
}

void drawAvatarFrame(QPainter& p)
{
    QPainterPath ring;
    ring.addEllipse(QPointF(80, 80), 78, 78);
    ring.addEllipse(QPointF(80, 80), 68, 68);
    QLinearGradient gold(0, 0, 160, 160);
    gold.setColorAt(0, QColor(0xff, 0xe6, 0x8f));
    gold.setColorAt(0.5, QColor(0xd4, 0x9b, 0x2a));
    gold.setColorAt(1, QColor(0x8a, 0x5c, 0x12));
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x08), 1.5));
    p.setBrush(gold);
    p.drawPath(ring);
}

void drawCoin(QPainter& p)
{
    QRadialGradient gold(QPointF(38, 36), 56);
    gold.setColorAt(0, QColor(0xff, 0xf1, 0xa8));
    gold.setColorAt(0.6, QColor(0xf2, 0xb8, 0x2e));
    gold.setColorAt(1, QColor(0xb0, 0x74, 0x0e));
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x0a), 3));
    p.setBrush(gold);
    p.drawEllipse(QPointF(48, 48), 45, 45);
    p.setPen(QPen(QColor(0xfb, 0xe0, 0x7a), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(48, 48), 35, 35);
    QFont font(u"DejaVu Sans"_s);
    font.setBold(true);
    font.setPixelSize(44);
    p.setFont(font);
    p.setPen(QColor(0x8a, 0x5a, 0x0a));
    p.drawText(QRectF(0, 0, 96, 96), Qt::AlignCenter, u"\u20B9"_s);
}

void drawSpinner(QPainter& p)
{
    p.translate(48, 48);
    for (int i = 0; i < 12; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40 + i * 18));
        p.drawRoundedRect(QRectF(-5, -44, 10, 24), 5, 5);
        p.rotate(30);
    }
}

void drawFelt(QPainter& p)
{
    QRadialGradient felt(QPointF(640, 330), 760);
    felt.setColorAt(0, QColor(0x1d, 0x8a, 0x5e));
    felt.setColorAt(0.65, QColor(0x11, 0x62, 0x42));
    felt.setColorAt(1, QColor(0x07, 0x33, 0x22));
    p.fillRect(QRectF(0, 0, 1280, 720), felt);
    // A fine weave, so the cloth does not look like plastic.
    drawClothWeave(p, QSizeF(1280, 720));
}

// A row of a list: a rounded band, lighter on odd rows so that rows read apart.
void drawListRow(QPainter& p, QColor top, QColor bottom)
{
    QLinearGradient fill(0, 0, 0, 64);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(QColor(0x2b, 0x5d, 0x78), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 1, 1158, 62), 14, 14);
}

} // namespace

void addCommonPictures(PainterImageProvider& provider)
{
    const QSize button(240, 80);
    provider.add(u"btn_green"_s, button, [](QPainter& p) {
        drawButton(p, QColor(0x5c, 0xd6, 0x6e), QColor(0x1f, 0x8f, 0x3a), QColor(0x14, 0x5e, 0x26));
    });
    provider.add(u"btn_yellow"_s, button, [](QPainter& p) {
        drawButton(p, QColor(0xff, 0xdf, 0x6b), QColor(0xe8, 0x9e, 0x12), QColor(0x9a, 0x66, 0x08));
    });
    provider.add(u"btn_grey"_s, button, [](QPainter& p) {
        drawButton(p, QColor(0xc8, 0xcc, 0xd2), QColor(0x7d, 0x83, 0x8c), QColor(0x4e, 0x53, 0x5a));
    });
    provider.add(u"avatar_frame"_s, QSize(160, 160), drawAvatarFrame);
    provider.add(u"coin"_s, QSize(96, 96), drawCoin);
    provider.add(u"spinner"_s, QSize(96, 96), drawSpinner);
    provider.add(u"table_felt"_s, QSize(1280, 720), drawFelt);
    const QSize row(1160, 64);
    provider.add(u"details_bg_title3"_s, row,
        [](QPainter& p) { drawListRow(p, QColor(0x10, 0x30, 0x44), QColor(0x0d, 0x28, 0x3a)); });
    provider.add(u"details_bg_title4"_s, row,
        [](QPainter& p) { drawListRow(p, QColor(0x17, 0x42, 0x5a), QColor(0x13, 0x38, 0x4e)); });
}

} // namespace engine
