#pragma once

#include <QPointer>
#include <QQuickItem>

namespace engine {

// Scale per axis and rotation of an item about its centre, applied scale first (a mirrored card
// that is also turned). Qt Quick items only scale uniformly, so an item gets one of these the
// first time it needs two different scales; from then on it carries the item's scale and
// rotation and the item's own ones stay at 1 and 0.
class ScaleTransform : public QQuickTransform {
    Q_OBJECT
public:
    explicit ScaleTransform(QQuickItem* item);

    static ScaleTransform* of(QQuickItem* item);

    double scaleX() const { return _sx; }
    double scaleY() const { return _sy; }
    double rotation() const { return _rotation; } // Qt Quick's sense: clockwise
    void set(double sx, double sy, double rotation);

    void applyTo(QMatrix4x4* matrix) const override;

private:
    QPointer<QQuickItem> _item;
    double _sx = 1;
    double _sy = 1;
    double _rotation = 0;
};

} // namespace engine
