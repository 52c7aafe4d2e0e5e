#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

// The four suit symbols and their colours, shared by the card faces and the court figures.
// Suit index -> symbol: 0 = diamonds (red), 1 = clubs (black), 2 = hearts (red), 3 = spades
// (black).
namespace engine {

// The symbol in a box from -1 to 1, point up.
QPainterPath suitPath(int suit);
QColor suitColor(int suit);
void drawSuit(QPainter& p, int suit, QPointF centre, double halfSize, bool upsideDown = false);

} // namespace engine
