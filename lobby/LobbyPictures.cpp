/*
 * Draws the lobby's pictures in code and registers them by name with a painter image provider.
 * addLobbyPictures pairs a name and a size with a drawing function, and small lambdas supply the
 * colours, so pictures of one kind share one shape. The coordinates in the drawing functions are
 * written for the sizes given at registration, so the two must be changed together.
 */
#include "lobby/LobbyPictures.h"

#include "engine/CommonPictures.h"
#include "engine/PainterImageProvider.h"

#include <QLinearGradient>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

const QSize rowSize(1240, 76);

void drawRow(QPainter& p, QColor top, QColor bottom, QColor edge)
{
    // The body is inset by 1 because the pen is 2 wide and straddles the outline: half of it falls
    // outside, which just reaches the picture's edge instead of being cut off.
    const QRectF body(1, 1, rowSize.width() - 2, rowSize.height() - 2);
    QLinearGradient fill(0, body.top(), 0, body.bottom());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(edge, 2));
    p.setBrush(fill);
    p.drawRoundedRect(body, 18, 18);
}

void drawPill(QPainter& p, QColor top, QColor bottom, QColor edge)
{
    engine::drawGlossyButton(p, top, bottom, edge, engine::Gloss { 24, 18, 100 });
}

// `seats` small player figures, the first two bright, the rest a little dimmer.
void drawSeats(QPainter& p, int seats)
{
    // The width of 120 is split evenly: two seats are 60 apart with centres at 30 and 90, six are
    // 20 apart with centres from 10 to 110.
    const double step = 120.0 / seats;
    // More than two seats are drawn smaller: at 0.8 a body is 20.8 wide, close to the 20
    // available, where the full 26 would overlap its neighbours heavily.
    const double scale = seats > 2 ? 0.8 : 1.0;
    for (int i = 0; i < seats; ++i) {
        const double cx = step * (i + 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xe0, 0x8a));
        // At scale 0.8 the head spans y 10.8 to 23.6 and the body starts at 24.8, which leaves a
        // narrow gap between them.
        p.drawEllipse(QPointF(cx, 14 * scale + 6), 8 * scale, 8 * scale);
        QPainterPath body;
        body.addRoundedRect(
            QRectF(cx - 13 * scale, 26 * scale + 4, 26 * scale, 18 * scale), 9 * scale, 9 * scale);
        p.drawPath(body);
    }
}

void drawAvatarMask(QPainter& p)
{
    // The header's colour outside a circle: a square picture under it looks round.
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, 100, 100));
    outside.addEllipse(QPointF(50, 50), 49, 49);
    // With the odd-even rule a point inside both the square and the circle counts twice and stays
    // unpainted, so only the area outside the circle gets the colour. The radius of 49 leaves a
    // margin of 1 at the sides.
    outside.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x09, 0x30, 0x21));
    p.drawPath(outside);
}

// A quiet head and shoulders on the header's green: the avatar before the player's picture is
// known.
void drawAvatarEmpty(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x16, 0x4d, 0x38));
    p.drawEllipse(QRectF(0, 0, 100, 100));
    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, 100, 100));
    // The shoulders' ellipse runs from y 60 to 120, past the bottom of the picture; the clip trims
    // it to the round background.
    p.setClipPath(clip);
    p.setBrush(QColor(0x4f, 0x8a, 0x70));
    p.drawEllipse(QRectF(34, 20, 32, 34));
    p.drawEllipse(QRectF(16, 60, 68, 60));
}

} // namespace

void addLobbyPictures(engine::PainterImageProvider& provider)
{
    // The four backgrounds differ in colour alone, so a row can change from one to another without
    // changing its size.
    provider.add(u"list_bg1"_s, rowSize, [](QPainter& p) {
        drawRow(p, QColor(0x1f, 0x7d, 0x56), QColor(0x12, 0x55, 0x3b), QColor(0x4f, 0xb0, 0x80));
    });
    provider.add(u"list_bg2"_s, rowSize, [](QPainter& p) {
        drawRow(p, QColor(0x19, 0x6c, 0x4a), QColor(0x0f, 0x4a, 0x33), QColor(0x3f, 0x9a, 0x72));
    });
    provider.add(u"list_bg3"_s, rowSize, [](QPainter& p) {
        drawRow(p, QColor(0x3a, 0x44, 0x40), QColor(0x26, 0x2d, 0x2a), QColor(0x5a, 0x66, 0x60));
    });
    provider.add(u"list_bg4"_s, rowSize, [](QPainter& p) {
        drawRow(p, QColor(0x33, 0x3b, 0x38), QColor(0x21, 0x27, 0x25), QColor(0x50, 0x5a, 0x55));
    });
    // One size for all the buttons, so a button can switch its picture with its state and keep its
    // layout.
    const QSize button(240, 80);
    provider.add(u"button_green"_s, button, [](QPainter& p) {
        drawPill(p, QColor(0x5c, 0xd6, 0x6e), QColor(0x1f, 0x8f, 0x3a), QColor(0x14, 0x5e, 0x26));
    });
    provider.add(u"button_blue"_s, button, [](QPainter& p) {
        drawPill(p, QColor(0x5f, 0xb8, 0xff), QColor(0x1d, 0x5f, 0xc0), QColor(0x12, 0x3c, 0x7a));
    });
    provider.add(u"button_later"_s, button, [](QPainter& p) {
        drawPill(p, QColor(0x3a, 0x52, 0x78), QColor(0x22, 0x33, 0x52), QColor(0x16, 0x22, 0x38));
    });
    provider.add(u"button_collected"_s, button, [](QPainter& p) {
        drawPill(p, QColor(0x5f, 0x6d, 0x75), QColor(0x38, 0x42, 0x48), QColor(0x26, 0x2d, 0x31));
    });
    provider.add(u"button_orange"_s, button, [](QPainter& p) {
        drawPill(p, QColor(0xff, 0x9a, 0x4a), QColor(0xd4, 0x52, 0x10), QColor(0x8a, 0x33, 0x08));
    });
    // Both marks have the same size; drawSeats fits the number of figures into it.
    provider.add(u"seats_2"_s, QSize(120, 44), [](QPainter& p) { drawSeats(p, 2); });
    provider.add(u"seats_6"_s, QSize(120, 44), [](QPainter& p) { drawSeats(p, 6); });
    provider.add(u"avatar_mask"_s, QSize(100, 100), drawAvatarMask);
    provider.add(u"avatar_empty"_s, QSize(100, 100), drawAvatarEmpty);
}
