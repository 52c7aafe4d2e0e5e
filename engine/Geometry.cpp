/*
 * Converts between centre-based, y-up coordinates and Qt Quick's top-left, y-down ones. fromQt and
 * toQt do the arithmetic, and the position and mapping functions go through them. Scale and
 * rotation use a ScaleTransform if the item has one, else the item's own properties.
 */
#include "engine/Geometry.h"

#include "engine/ScaleTransform.h"

#include <QQuickItem>

namespace engine::geometry {

QPointF fromQt(const QQuickItem* space, QPointF local)
{
    const double w = space ? space->width() : 0;
    const double h = space ? space->height() : 0;
    // In a 1280 x 720 space Qt's (0, 0) becomes (-640, 360). A null space counts as 0 x 0, so then
    // only y changes sign.
    return { local.x() - w / 2, h / 2 - local.y() };
}

QPointF toQt(const QQuickItem* space, QPointF point)
{
    const double w = space ? space->width() : 0;
    const double h = space ? space->height() : 0;
    return { point.x() + w / 2, h / 2 - point.y() };
}

QPointF position(const QQuickItem* item)
{
    return fromQt(
        item->parentItem(), { item->x() + item->width() / 2, item->y() + item->height() / 2 });
}

QPointF topLeftFor(const QQuickItem* item, QPointF position)
{
    const QPointF centre = toQt(item->parentItem(), position);
    return { centre.x() - item->width() / 2, centre.y() - item->height() / 2 };
}

void setPosition(QQuickItem* item, QPointF position)
{
    // setX and setY, not setPosition: only they drop a QML binding on x or y.
    const QPointF topLeft = topLeftFor(item, position);
    item->setX(topLeft.x());
    item->setY(topLeft.y());
}

double scaleX(const QQuickItem* item)
{
    const auto* transform = ScaleTransform::of(const_cast<QQuickItem*>(item));
    return transform ? transform->scaleX() : item->scale();
}

double scaleY(const QQuickItem* item)
{
    const auto* transform = ScaleTransform::of(const_cast<QQuickItem*>(item));
    return transform ? transform->scaleY() : item->scale();
}

void setScale(QQuickItem* item, double sx, double sy)
{
    auto* transform = ScaleTransform::of(item);
    // Equal factors go to the item's own scale until a ScaleTransform exists; from then on it
    // takes them all, so that the scale is kept in one place.
    if (!transform && sx == sy) {
        item->setScale(sx);
        return;
    }
    if (!transform)
        transform = new ScaleTransform(item);
    transform->set(sx, sy, transform->rotation());
}

double rotation(const QQuickItem* item)
{
    const auto* transform = ScaleTransform::of(const_cast<QQuickItem*>(item));
    return -(transform ? transform->rotation() : item->rotation());
}

void setRotation(QQuickItem* item, double degrees)
{
    if (auto* transform = ScaleTransform::of(item))
        transform->set(transform->scaleX(), transform->scaleY(), -degrees);
    else
        item->setRotation(-degrees);
}

QPointF map(const QQuickItem* from, const QQuickItem* to, QPointF point)
{
    // Goes through the scene's coordinates: with a null from, the point is already there once y is
    // flipped, and a null to leaves it there.
    QPointF local = toQt(from, point);
    if (from)
        local = from->mapToScene(local);
    if (to)
        local = to->mapFromScene(local);
    return fromQt(to, local);
}

} // namespace engine::geometry
