#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <initializer_list>

// What the court figures are drawn with: the inks, the dresses and a few path helpers. The
// figure's units are the card's, with the origin at the card's centre and the upper figure above
// it (y negative).
namespace engine::court {

// The four inks of a classic court card, with the face's flesh and the paper.
inline const QColor kInk(0x1c, 0x1c, 0x22);
inline const QColor kRed(0xc8, 0x14, 0x2c);
inline const QColor kBlue(0x1f, 0x4e, 0xa6);
inline const QColor kGold(0xf2, 0xbe, 0x22);
inline const QColor kFlesh(0xfb, 0xe0, 0xc0);
inline const QColor kPaper(0xff, 0xfe, 0xf9);
inline const QColor kSteel(0xe4, 0xe8, 0xee);

// Outlines stay at least half a pixel wide on the smallest cards (50 x 70 pixels).
inline constexpr double kLine = 2.2;

enum Court { Jack = 11, Queen = 12, King = 13 };

struct Dress {
    QColor robe;
    QColor sleeve;
    QColor band; // the bands round the sleeves
    QColor hood; // the jack's cap, the queen's veil, the jack's collar
};

inline QPen outline(double width = kLine)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

inline void fill(QPainter& p, const QPainterPath& path, const QColor& color, double width = kLine)
{
    p.setPen(outline(width));
    p.setBrush(color);
    p.drawPath(path);
}

inline QPainterPath ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

inline QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

} // namespace engine::court
