#include "app/AppIcon.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

// One card of the fan, drawn around its centre in a 256-unit square.
void drawCard(QPainter& p, double degrees, double shiftX, const QString& suit, QColor ink)
{
    p.save();
    p.translate(128 + shiftX, 136);
    p.rotate(degrees);
    const QRectF card(-58, -82, 116, 164);
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x08), 4));
    p.setBrush(QColor(0xfb, 0xf8, 0xef));
    p.drawRoundedRect(card, 14, 14);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(96);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(card, Qt::AlignCenter, suit);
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
    drawCard(p, -14, -30, u"\u2660"_s, QColor(0x1a, 0x1a, 0x1a));
    drawCard(p, 12, 30, u"\u2665"_s, QColor(0xc8, 0x1e, 0x1e));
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
