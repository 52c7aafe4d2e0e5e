#include "engine/Canvas.h"

#include <algorithm>

namespace engine {

Canvas::Canvas(QQuickItem* parent)
    : QQuickItem(parent)
{
    setObjectName(QStringLiteral("canvas"));
    setSize({ kWidth, kHeight });
    setTransformOrigin(TopLeft);
    setClip(true);
}

Canvas* Canvas::of(const QQuickItem* item)
{
    for (auto* it = const_cast<QQuickItem*>(item); it; it = it->parentItem())
        if (auto* canvas = qobject_cast<Canvas*>(it))
            return canvas;
    return nullptr;
}

void Canvas::fitInto(QSizeF window)
{
    if (window.isEmpty())
        return;
    const double scale = std::min(window.width() / kWidth, window.height() / kHeight);
    setScale(scale);
    setPosition({ (window.width() - kWidth * scale) / 2, (window.height() - kHeight * scale) / 2 });
}

} // namespace engine
