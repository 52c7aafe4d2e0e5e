/*
 * A fixed-size drawing area that is scaled as a whole to fit the window and turns a few key
 * presses into calls to keyHandler. Items below it can find it by walking up their parents with
 * of().
 */
#include "engine/Canvas.h"

#include <QKeyEvent>
#include <algorithm>
#include <optional>

namespace engine {

Canvas::Canvas(QQuickItem* parent)
    : QQuickItem(parent)
{
    setObjectName(QStringLiteral("canvas"));
    setSize({ kWidth, kHeight });
    // fitInto computes the position of the scaled top-left corner, so scaling must start from
    // there.
    setTransformOrigin(TopLeft);
    setClip(true);
    // A focus scope: when a field lets go of the focus it comes back here, and the keys with it.
    setFlag(ItemIsFocusScope);
    setFocus(true);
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
    // The smaller ratio keeps everything visible: a window twice as wide and three times as high
    // gives scale 2 and a margin of kHeight / 2 above and below.
    const double scale = std::min(window.width() / kWidth, window.height() / kHeight);
    setScale(scale);
    setPosition({ (window.width() - kWidth * scale) / 2, (window.height() - kHeight * scale) / 2 });
}

namespace {

std::optional<Key> keyOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        return Key::Back;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    default:
        return std::nullopt;
    }
}

} // namespace

void Canvas::keyPressEvent(QKeyEvent* event)
{
    const std::optional<Key> key = keyOf(*event);
    // Held-down repeats, other keys and keys the handler declines are ignored, which lets the
    // event go on to the parent item.
    if (key && !event->isAutoRepeat() && keyHandler && keyHandler(*key))
        event->accept();
    else
        event->ignore();
}

} // namespace engine
