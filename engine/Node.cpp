/*
 * Implements the handle through which scene code finds, reads, moves and destroys Qt Quick
 * elements. A Node holds just a QPointer, so copies share the element and see it become null when
 * it is deleted; the methods test for that first. Most setters go through write, while positions
 * and uneven scales go to the geometry helpers, which convert between Qt's coordinates and centred
 * ones with y up. Searches and sibling indices skip InputItem children, so adding a touch surface
 * does not change what callers see.
 */
#include "engine/Node.h"

#include "engine/Canvas.h"
#include "engine/Geometry.h"
#include "engine/ScaleTransform.h"

#include <QQmlProperty>
#include <QQuickWindow>
#include <QVarLengthArray>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace engine {

namespace {

// Dynamic property set by destroy(). The item lives on until the event loop deletes it, and this
// mark lets isValid report false in the meantime for every handle on it.
constexpr const char* kDestroyed = "_engineDestroyed";

// The nearest descendant named `name`, looking through unnamed items only.
QQuickItem* findNamed(QQuickItem* from, QStringView name)
{
    // Breadth first, so a direct child wins over one of the same name inside an unnamed wrapper.
    // The loop goes by index because the queue grows while it is read. A named child that does not
    // match is not entered.
    QVarLengthArray<QQuickItem*, 32> queue;
    queue.append(from);
    for (qsizetype i = 0; i < queue.size(); ++i) {
        const auto children = queue[i]->childItems();
        for (QQuickItem* child : children) {
            if (qobject_cast<InputItem*>(child))
                continue;
            const QString& childName = child->objectName();
            if (childName == name)
                return child;
            if (childName.isEmpty())
                queue.append(child);
        }
    }
    return nullptr;
}

// The elements beside `item` under its parent, in drawing order (touch surfaces left out).
QList<QQuickItem*> siblingsOf(QQuickItem* item, bool withItself)
{
    QList<QQuickItem*> siblings;
    if (QQuickItem* parent = item->parentItem()) {
        const auto children = parent->childItems();
        for (QQuickItem* child : children)
            if (!qobject_cast<InputItem*>(child) && (withItself || child != item))
                siblings.append(child);
    }
    return siblings;
}

} // namespace

bool Node::isValid() const
{
    return _item && !_item->property(kDestroyed).toBool();
}

bool Node::write(const char* name, const QVariant& value)
{
    // False when there is no element or the property could not be written, for example because the
    // item has none of that name.
    return _item && QQmlProperty::write(_item.data(), QString::fromLatin1(name), value);
}

Node Node::find(const QString& path) const
{
    if (!_item)
        return {};
    QQuickItem* current = _item.data();
    // Each segment starts from the element the last one found: "panel/title" finds panel, then
    // title below it. Empty segments are dropped, so an empty path gives the element itself.
    for (QStringView segment : QStringView(path).split(u'/', Qt::SkipEmptyParts)) {
        current = findNamed(current, segment);
        if (!current)
            return {};
    }
    return Node(current);
}

Node Node::child(const QString& path) const
{
    Node found = find(path);
    if (!found)
        throw std::runtime_error(
            u"missing element %1/%2"_s.arg(this->path(), path).toUtf8().toStdString());
    return found;
}

QString Node::name() const
{
    return _item ? _item->objectName() : QString();
}

QString Node::path() const
{
    QStringList names;
    // Stops below the canvas and skips unnamed wrappers, so the result has the form that find
    // takes.
    for (QQuickItem* it = _item.data(); it && !qobject_cast<Canvas*>(it); it = it->parentItem())
        if (!it->objectName().isEmpty())
            names.prepend(it->objectName());
    return names.join(u'/');
}

Node Node::parent() const
{
    return _item ? Node(_item->parentItem()) : Node();
}

std::vector<Node> Node::children() const
{
    std::vector<Node> nodes;
    if (!_item)
        return nodes;
    const auto items = _item->childItems();
    for (QQuickItem* child : items)
        if (!qobject_cast<InputItem*>(child))
            nodes.emplace_back(child);
    return nodes;
}

void Node::setVisible(bool visible)
{
    write("visible", visible);
}

bool Node::isVisible() const
{
    return _item && _item->isVisible();
}

QString Node::text() const
{
    return _item ? _item->property("text").toString() : QString();
}

void Node::setText(const QString& text)
{
    write("text", text);
}

void Node::setPicture(const QString& atlas, const QString& name)
{
    if (!_item)
        return;
    // Without a size yet there is nothing to compute, and sourceSize stays as it is. Otherwise it
    // is set in device pixels and before the source, so the picture is not requested at an old
    // size first. A width of 100 at canvas scale 1.5 and a device pixel ratio of 2 asks for 300
    // pixels.
    if (_item->width() > 0 && _item->height() > 0) {
        const Canvas* canvas = Canvas::of(_item);
        const QQuickWindow* window = _item->window();
        const double pixels = (canvas ? canvas->scale() : 1.0)
            * (window ? window->effectiveDevicePixelRatio() : 1.0);
        write("sourceSize",
            QSize(
                int(std::ceil(_item->width() * pixels)), int(std::ceil(_item->height() * pixels))));
    }
    setPictureUrl(QUrl(u"image://%1/%2"_s.arg(atlas, name)));
}

void Node::setPictureUrl(const QUrl& url)
{
    write("source", url);
}

QUrl Node::pictureUrl() const
{
    return _item ? _item->property("source").toUrl() : QUrl();
}

QColor Node::color() const
{
    return _item ? _item->property("color").value<QColor>() : QColor();
}

void Node::setColor(const QColor& color)
{
    write("color", color);
}

QPointF Node::position() const
{
    return _item ? geometry::position(_item) : QPointF();
}

void Node::setPosition(QPointF position)
{
    // x, y, width and height are bindable properties: their plain setters drop a QML binding
    // as QQmlProperty::write does, at a tenth of the cost (the hand lays out cards every frame).
    if (_item)
        geometry::setPosition(_item, position);
}

QPointF Node::canvasPosition() const
{
    if (!_item)
        return {};
    // A position is given in the parent's space, so the mapping starts from the parent and not
    // from the element.
    return geometry::map(_item->parentItem(), Canvas::of(_item), position());
}

void Node::setCanvasPosition(QPointF position)
{
    if (_item)
        setPosition(geometry::map(Canvas::of(_item), _item->parentItem(), position));
}

QPointF Node::positionIn(const Node& space) const
{
    if (!_item)
        return {};
    return geometry::map(_item->parentItem(), space._item, position());
}

QPointF Node::mapTo(const Node& other, QPointF point) const
{
    return _item ? geometry::map(_item, other._item, point) : QPointF();
}

double Node::scaleX() const
{
    return _item ? geometry::scaleX(_item) : 1;
}

double Node::scaleY() const
{
    return _item ? geometry::scaleY(_item) : 1;
}

void Node::setScale(double sx, double sy)
{
    if (!_item)
        return;
    // An even scale fits Qt's own scale property. Uneven factors, or an item that already has a
    // ScaleTransform, go through geometry, so the two ways are not mixed on one item.
    if (sx == sy && !ScaleTransform::of(_item))
        write("scale", sx);
    else
        geometry::setScale(_item, sx, sy);
}

double Node::rotation() const
{
    return _item ? geometry::rotation(_item) : 0;
}

void Node::setRotation(double degrees)
{
    if (!_item)
        return;
    // Qt turns clockwise for positive angles and this class counter-clockwise, so 30 is written as
    // -30.
    if (ScaleTransform::of(_item))
        geometry::setRotation(_item, degrees);
    else
        write("rotation", -degrees);
}

double Node::opacity() const
{
    return _item ? _item->opacity() : 0;
}

void Node::setOpacity(double opacity)
{
    write("opacity", opacity);
}

double Node::width() const
{
    return _item ? _item->width() : 0;
}

double Node::height() const
{
    return _item ? _item->height() : 0;
}

void Node::setWidth(double width)
{
    setSize({ width, height() });
}

void Node::setHeight(double height)
{
    setSize({ width(), height });
}

void Node::setSize(QSizeF size)
{
    if (!_item)
        return;
    // Resizing keeps the centre where it was, as positions are centres.
    const QPointF centre = position();
    // The plain setters keep the top left corner, which moves the centre. Widening from 100 to 200
    // with the left edge at 0 therefore ends with that edge at -50.
    _item->setWidth(size.width());
    _item->setHeight(size.height());
    setPosition(centre);
}

int Node::siblingIndex() const
{
    return _item ? int(siblingsOf(_item, true).indexOf(_item.data())) : -1;
}

void Node::setSiblingIndex(int index)
{
    if (!_item)
        return;
    // Counting without the element itself makes the index the one it ends up with. To move A to 1
    // in A, B, C, the others are B and C, so A goes before C and the order is B, A, C.
    const QList<QQuickItem*> others = siblingsOf(_item, false);
    if (others.isEmpty())
        return;
    if (index < 0)
        index = 0;
    if (index >= others.size())
        _item->stackAfter(others.last());
    else
        _item->stackBefore(others.at(index));
}

void Node::setAsLastSibling()
{
    // setSiblingIndex treats an index past the end as the last place. An explicit z still outranks
    // this order.
    setSiblingIndex(std::numeric_limits<int>::max());
}

double Node::z() const
{
    return _item ? _item->z() : 0;
}

void Node::setZ(double z)
{
    write("z", z);
}

QVariant Node::property(const char* name) const
{
    return _item ? _item->property(name) : QVariant();
}

bool Node::setProperty(const char* name, const QVariant& value)
{
    return write(name, value);
}

void Node::destroy()
{
    if (!_item)
        return;
    // The mark comes first, so handlers that run because of the hiding or detaching already see an
    // invalid Node. deleteLater waits for the event loop, which lets a handler of this very
    // element finish.
    _item->setProperty(kDestroyed, true);
    _item->setVisible(false);
    _item->setParentItem(nullptr);
    _item->deleteLater();
}

} // namespace engine
