#pragma once

#include <QQuickItem>

namespace engine {

// The design canvas: 1280 x 720 units, scaled into the window with its aspect kept. Scenes fill
// it; "canvas space" is its own space (origin at its centre, y up).
class Canvas : public QQuickItem {
    Q_OBJECT
public:
    static constexpr double kWidth = 1280;
    static constexpr double kHeight = 720;

    explicit Canvas(QQuickItem* parent = nullptr);

    // The canvas an item is drawn in, or null for an item outside any canvas.
    static Canvas* of(const QQuickItem* item);

    // Scales and centres the canvas into a window of this size (letterboxed).
    void fitInto(QSizeF window);
};

} // namespace engine
