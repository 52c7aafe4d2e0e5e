#pragma once

#include "engine/Keys.h"

#include <QQuickItem>
#include <functional>

namespace engine {

// The design canvas: 1280 x 720 units, scaled into the window with its aspect kept. Scenes fill
// it; "canvas space" is its own space (origin at its centre, y up). It holds the keyboard focus
// when no field does, and gets the back and Enter keys a focused field leaves alone.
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

    // Answers a back or Enter key; true when the key was used.
    std::function<bool(Key)> keyHandler;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace engine
