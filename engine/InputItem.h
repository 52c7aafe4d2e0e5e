#pragma once

#include <QPointF>
#include <QQuickItem>
#include <functional>

namespace engine {

struct PointerEvent {
    QPointF position; // in the node's own space (origin at its centre, y up)
    QPointF canvasPosition; // in canvas space
};

// The touch surface of a node: an invisible child filling it, beneath the node's other
// children (so a child with handlers of its own is hit first). It takes the press, so taps do
// not fall through to what lies below. A tap is a press and a release inside the node. Handlers
// never fire while the node is hidden or not interactable (Qt Quick does not deliver to hidden or
// disabled items). A handler that throws is logged; the exception goes no further. A node with a
// click handler shows the pointing hand under the mouse, unless told otherwise.
class InputItem : public QQuickItem {
    Q_OBJECT
public:
    using ClickHandler = std::function<void()>;
    using PointerHandler = std::function<void(const PointerEvent&)>;

    explicit InputItem(QQuickItem* node);

    // The node's touch surface, or null; `create` makes it when missing.
    static InputItem* of(QQuickItem* node, bool create);

    void setClickHandler(ClickHandler handler);
    // The arrow instead of the pointing hand (a backdrop that closes what lies over it).
    void setPlainCursor();
    // Runs the click handler as a tap would: only while the node is shown and interactable.
    // True when a handler ran.
    bool click();
    // A button: a click handler with the pointing hand.
    bool clickable() const { return _click && !_plainCursor; }
    void setDownHandler(PointerHandler handler) { _down = std::move(handler); }
    void setDragHandler(PointerHandler handler) { _drag = std::move(handler); }
    void setUpHandler(PointerHandler handler) { _up = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void fill();
    PointerEvent pointerEvent(QPointF local, QPointF scene) const;
    template <typename Handler, typename... Args>
    void dispatch(const char* what, const Handler& handler, const Args&... args);

    ClickHandler _click;
    PointerHandler _down;
    PointerHandler _drag;
    PointerHandler _up;
    bool _pressed = false;
    bool _plainCursor = false;
};

} // namespace engine
