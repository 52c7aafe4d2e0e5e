#pragma once

#include "engine/InputItem.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QQmlComponent;

namespace engine {

// A cheap, copyable handle on an element (a QQuickItem). Every operation on a destroyed element
// is a no-op that returns a default value. Coordinates: origin at the centre of the parent, x to
// the right, y up, position = the element's centre, rotation in degrees counter-clockwise
// (engine/Geometry.h converts). A setter drops a QML binding on its property so that the value
// sticks (QQmlProperty::write; x, y, width and height drop theirs by themselves); QML holds
// layout, C++ holds behaviour. Anchors are not bindings: an anchored element cannot be moved.
class Node {
public:
    Node() = default;
    explicit Node(QQuickItem* item)
        : _item(item)
    {
    }

    QQuickItem* item() const { return _item.data(); }
    // False for no element, a deleted one and one that was destroy()ed.
    bool isValid() const;
    explicit operator bool() const { return isValid(); }
    friend bool operator==(const Node& a, const Node& b) { return a._item == b._item; }

    // --- tree
    // A path of objectNames separated by "/". Each segment matches the nearest descendant
    // reached through unnamed items only (layouts and wrappers are transparent).
    Node find(const QString& path) const;
    // As find, but a missing element throws std::runtime_error naming the full path.
    Node child(const QString& path) const;
    QString name() const;
    // Names from the top of the scene down to this element, for messages.
    QString path() const;
    Node parent() const;
    std::vector<Node> children() const;

    // --- visibility (the element's own flag; isVisible is false when an ancestor is hidden)
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setVisible(bool visible);
    bool isVisible() const;

    // --- content
    // The "text" property: Text, Label, TextInput, TextField, TextEdit.
    QString text() const;
    void setText(const QString& text);
    // An Image's picture from a picture provider ("image://ATLAS/NAME"), drawn at the element's
    // pixel size so it stays crisp; or from an address (qrc:, file:, image:).
    void setPicture(const QString& atlas, const QString& name);
    void setPictureUrl(const QUrl& url);
    QUrl pictureUrl() const;
    // The "color" property (Rectangle, Text); an Image has none and is left alone.
    QColor color() const;
    void setColor(const QColor& color);

    // --- geometry
    QPointF position() const;
    void setPosition(QPointF position);
    void setPosition(double x, double y) { setPosition(QPointF(x, y)); }
    // This element's centre in canvas space, and the way back.
    QPointF canvasPosition() const;
    void setCanvasPosition(QPointF position);
    // This element's centre in the own space of `space` (for example the picker's parent).
    QPointF positionIn(const Node& space) const;
    // A point of this element's own space in `other`'s own space.
    QPointF mapTo(const Node& other, QPointF point) const;
    double scale() const { return scaleX(); }
    double scaleX() const;
    double scaleY() const;
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double sx, double sy);
    double rotation() const;
    void setRotation(double degrees);
    double opacity() const;
    void setOpacity(double opacity);
    double width() const;
    double height() const;
    QSizeF size() const { return { width(), height() }; }
    void setWidth(double width);
    void setHeight(double height);
    void setSize(QSizeF size);

    // --- drawing order among siblings (index counts the parent's elements only)
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    double z() const;
    void setZ(double z);

    // --- input (see InputItem: real touch surface, honours visibility and interactable)
    void onClick(std::function<void()> handler);
    void onPointerDown(InputItem::PointerHandler handler);
    void onDrag(InputItem::PointerHandler handler);
    void onPointerUp(InputItem::PointerHandler handler);
    // Gives the element a touch surface even without handlers: taps on it go no further (a
    // page over a blocker that closes pages when tapped).
    void blockInput();
    // A clickable element shows the pointing hand under the mouse; this one keeps the arrow.
    void setPlainCursor();
    // Runs the click handler as a tap would (a key that stands for a button): only while the
    // element is shown and interactable. True when a handler ran.
    bool performClick() const;
    // Not interactable: no handler fires and QML's `enabled` is false (artwork may dim). A
    // disabled element lets taps through to what lies below, like a disabled control.
    bool isInteractable() const;
    void setInteractable(bool interactable);
    // A text input's end of edit (editingFinished). Returns false when it has no such signal.
    bool onEditEnd(std::function<void()> handler);
    // A text input's text changed by the player (textEdited), key by key. False without one.
    bool onTextEdited(std::function<void()> handler);
    // A toggle's "checked" (Switch, CheckBox or any item with that property).
    bool isChecked() const;
    void setChecked(bool checked);
    bool onToggle(std::function<void(bool checked)> handler);

    // --- scrolling lists (Flickable, ListView): the vertical offset, 0 at the top, and the
    // normalized position: 1 at the top, 0 at the bottom (values outside are not clamped).
    double scrollY() const;
    void setScrollY(double offset);
    double normalizedScrollY() const;
    void setNormalizedScrollY(double position);

    // --- copies and destruction
    // A copy of the template held in this element's Component-typed property `property`,
    // made under `parent` (visual parent and owner) with the given objectName. Throws
    // std::runtime_error when there is no such template or it fails to build.
    Node copyTemplate(const QString& property, const Node& parent, const QString& objectName) const;
    // An element from the QML file named in this element's url-typed property `property`
    // (relative to the file that names it), made as copyTemplate makes one: its types are
    // loaded and compiled only now. Throws like copyTemplate.
    Node createFromFile(
        const QString& property, const Node& parent, const QString& objectName) const;
    // An element from a component, made under `parent`; throws like copyTemplate.
    static Node create(QQmlComponent& component, const Node& parent, const QString& objectName);
    // Hides and detaches the element at once and deletes it later, so a handler may destroy
    // the element it belongs to.
    void destroy();

    // --- any other property (written with QQmlProperty::write, which drops a binding)
    QVariant property(const char* name) const;
    bool setProperty(const char* name, const QVariant& value);

    // Keeps `object` alive exactly as long as the element (a view object built on it). On no
    // element the object is dropped and null returned.
    template <typename T> T* attach(std::unique_ptr<T> object)
    {
        if (!_item)
            return nullptr;
        T* raw = object.get();
        attachShared(std::shared_ptr<void>(std::move(object)));
        return raw;
    }

private:
    void attachShared(std::shared_ptr<void> object);
    bool write(const char* name, const QVariant& value);

    QPointer<QQuickItem> _item;
};

} // namespace engine
