/*
 * Turns mouse events on an element into calls of stored handlers. A child item kept at the
 * element's size receives the events: a left press sets _pressed, and moves and the release count
 * only while it is set. pointerEvent converts the event's point into element and canvas
 * coordinates, and dispatch runs the handler if there is one. A full tap runs down, up and then
 * click.
 */
#include "engine/InputItem.h"

#include "engine/Canvas.h"
#include "engine/Geometry.h"
#include "engine/Log.h"

#include <QCursor>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace engine {

InputItem::InputItem(QQuickItem* node)
    : QQuickItem(node)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // The base constructor has already added this item to the node's children, so the list holds
    // it too. The test keeps it from being stacked against itself when the node had no other
    // child.
    const auto children = node->childItems();
    if (!children.isEmpty() && children.first() != this)
        stackBefore(children.first());
    fill();
    connect(node, &QQuickItem::widthChanged, this, &InputItem::fill);
    connect(node, &QQuickItem::heightChanged, this, &InputItem::fill);
}

InputItem* InputItem::of(QQuickItem* node, bool create)
{
    for (QQuickItem* child : node->childItems())
        if (auto* input = qobject_cast<InputItem*>(child))
            return input;
    return create ? new InputItem(node) : nullptr;
}

void InputItem::setClickHandler(ClickHandler handler)
{
    _click = std::move(handler);
    if (_click && !_plainCursor)
        setCursor(QCursor(Qt::PointingHandCursor));
    else
        unsetCursor();
}

void InputItem::setPlainCursor()
{
    _plainCursor = true;
    unsetCursor();
}

bool InputItem::click()
{
    const QQuickItem* node = parentItem();
    if (!_click || !isVisible() || !isEnabled() || !node || !node->isEnabled())
        return false;
    dispatch("click", _click);
    return true;
}

void InputItem::fill()
{
    if (QQuickItem* node = parentItem())
        setSize(node->size());
}

PointerEvent InputItem::pointerEvent(QPointF local, QPointF scene) const
{
    const Canvas* canvas = Canvas::of(this);
    const QPointF inCanvas = canvas ? canvas->mapFromScene(scene) : scene;
    return { geometry::fromQt(this, local), geometry::fromQt(canvas, inCanvas) };
}

template <typename Handler, typename... Args>
void InputItem::dispatch(const char* what, const Handler& handler, const Args&... args)
{
    if (!handler)
        return;
    // A copy: the handler may replace itself or destroy its node while it runs.
    const Handler run = handler;
    try {
        run(args...);
    } catch (const std::exception& e) {
        const QString name = parentItem() ? parentItem()->objectName() : QString();
        log(u"%1 handler of %2 failed: %3"_s.arg(
            QLatin1String(what), name, QString::fromUtf8(e.what())));
    }
}

void InputItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    _pressed = true;
    event->accept();
    dispatch("down", _down, pointerEvent(event->position(), event->scenePosition()));
}

void InputItem::mouseMoveEvent(QMouseEvent* event)
{
    if (!_pressed)
        return;
    dispatch("drag", _drag, pointerEvent(event->position(), event->scenePosition()));
}

void InputItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (!_pressed)
        return;
    _pressed = false;
    // Both values are taken before the up handler runs, as it may move the node.
    const bool inside = contains(event->position());
    const PointerEvent pointer = pointerEvent(event->position(), event->scenePosition());
    dispatch("up", _up, pointer);
    // Tested after the up handler, so one that hides or disables the node also cancels the click.
    // The item is still read here, so a handler must not delete the node outright; Node::destroy
    // defers the deletion.
    if (inside && isVisible() && isEnabled())
        dispatch("click", _click);
}

void InputItem::mouseUngrabEvent()
{
    // Losing the grab, for example to a Flickable that starts to scroll, ends the press without up
    // or click.
    _pressed = false;
}

} // namespace engine
