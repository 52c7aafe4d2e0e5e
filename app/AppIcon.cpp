#include "app/AppIcon.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

// One card of the fan, drawn around its centre in a 256-unit square.
// `mark` is where the suit goes on the card, in the card's own units (its centre at 0, 0).
void drawCard(QPainter& p, double degrees, double shiftX, const QString& suit, QColor ink,
    QRectF mark, int size)
{
    p.save();
    p.translate(128 + shiftX, 136);
    p.rotate(degrees);
    const QRectF card(-58, -82, 116, 164);
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x08), 4));
    p.setBrush(QColor(0xfb, 0xf8, 0xef));
    p.drawRoundedRect(card, 14, 14);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(size);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(mark, Qt::AlignCenter, suit);
    p.restore();
}

QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.scale(size / 256.0, size / 256.0);
    QLinearGradient felt(0, 0, 0, 256);
    felt.setColorAt(0, QColor(0x21, 0x84, 0x5b));
    felt.setColorAt(1, QColor(0x0a, 0x32, 0x23));
    p.setPen(QPen(QColor(0xf5, 0xc5, 0x42), 10));
    p.setBrush(felt);
    p.drawRoundedRect(QRectF(6, 6, 244, 244), 48, 48);
    // The card behind shows its spade in the corner the front card leaves free.
    drawCard(p, -16, -36, u"\u2660"_s, QColor(0x1a, 0x1a, 0x1a), QRectF(-56, -80, 60, 70), 56);
    drawCard(p, 12, 30, u"\u2665"_s, QColor(0xc8, 0x1e, 0x1e), QRectF(-58, -82, 116, 164), 96);
    return pixmap;
}

} // namespace

QIcon appIcon()
{
    QIcon icon;
    for (const int size : { 16, 24, 32, 48, 64, 128, 256 })
        icon.addPixmap(drawIcon(size));
    return icon;
}
