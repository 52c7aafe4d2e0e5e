/*
 * Carries an item's per-axis scale and rotation as a transform about the item's centre. The
 * constructor takes over the item's values, set() changes them, and applyTo() adds them to the
 * matrix; of() finds the one already attached.
 */
#include "engine/ScaleTransform.h"

#include <QMatrix4x4>

namespace engine {

ScaleTransform::ScaleTransform(QQuickItem* item)
    : QQuickTransform(item)
    , _item(item)
{
    // Read before the item's own values are reset below; left in place, they would apply a second
    // time.
    _sx = _sy = item->scale();
    _rotation = item->rotation();
    item->setScale(1);
    item->setRotation(0);
    appendToItem(item);
    // The pivot is the item's centre, so a new size moves it.
    connect(item, &QQuickItem::widthChanged, this, &ScaleTransform::update);
    connect(item, &QQuickItem::heightChanged, this, &ScaleTransform::update);
}

ScaleTransform* ScaleTransform::of(QQuickItem* item)
{
    auto list = item->transform();
    const qsizetype count = list.count(&list);
    for (qsizetype i = 0; i < count; ++i)
        if (auto* transform = qobject_cast<ScaleTransform*>(list.at(&list, i)))
            return transform;
    return nullptr;
}

void ScaleTransform::set(double sx, double sy, double rotation)
{
    if (sx == _sx && sy == _sy && rotation == _rotation)
        return;
    _sx = sx;
    _sy = sy;
    _rotation = rotation;
    update();
}

void ScaleTransform::applyTo(QMatrix4x4* matrix) const
{
    if (!_item || (_sx == 1 && _sy == 1 && _rotation == 0))
        return;
    const float cx = float(_item->width() / 2);
    const float cy = float(_item->height() / 2);
    // Points meet these steps in reverse order. In a 100 wide item scaled by 2, x = 100 becomes
    // 50, then 100, then 150.
    matrix->translate(cx, cy);
    matrix->rotate(float(_rotation), 0, 0, 1);
    matrix->scale(float(_sx), float(_sy));
    matrix->translate(-cx, -cy);
}

} // namespace engine
