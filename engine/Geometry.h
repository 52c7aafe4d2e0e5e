#pragma once

#include <QPointF>

class QQuickItem;

// The one place where the screens' coordinates meet Qt Quick's. Screens use: origin at the
// centre of an element's parent, x to the right, y up, an element's position is its centre,
// rotation in degrees counter-clockwise. Qt Quick uses the top-left corner, y down, clockwise.
// These work on raw items; engine::Node and the tweens are built on them.
namespace engine::geometry {

// A point in an item's own space (the space of its children) from/to Qt's local coordinates.
QPointF fromQt(const QQuickItem* space, QPointF local);
QPointF toQt(const QQuickItem* space, QPointF point);

// The item's centre in its parent's space.
QPointF position(const QQuickItem* item);
void setPosition(QQuickItem* item, QPointF position);
// Qt's top-left position that puts the item's centre at `position`.
QPointF topLeftFor(const QQuickItem* item, QPointF position);

double scaleX(const QQuickItem* item);
double scaleY(const QQuickItem* item);
void setScale(QQuickItem* item, double sx, double sy);

double rotation(const QQuickItem* item);
void setRotation(QQuickItem* item, double degrees);

// A point of `from`'s own space in `to`'s own space (either may be null: the scene's top).
QPointF map(const QQuickItem* from, const QQuickItem* to, QPointF point);

} // namespace engine::geometry
