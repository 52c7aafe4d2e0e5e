// engine::Node: input, toggles, scrolling lists, copies of templates and attached objects.
#include "engine/Node.h"
#include "engine/SignalRelay.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace engine {

namespace {

// Owns the objects attached to an element; deleted with it.
class Attachments : public QObject {
public:
    explicit Attachments(QObject* parent)
        : QObject(parent)
    {
    }
    // A shared_ptr<void> made from a typed pointer keeps the deleter of that type, so objects of
    // unrelated classes can lie in one list and still be destroyed properly.
    std::vector<std::shared_ptr<void>> objects;
};

std::runtime_error creationError(const QString& what)
{
    return std::runtime_error(what.toUtf8().toStdString());
}

} // namespace

void Node::onClick(std::function<void()> handler)
{
    if (_item)
        InputItem::of(_item, true)->setClickHandler(std::move(handler));
}

void Node::onPointerDown(InputItem::PointerHandler handler)
{
    if (_item)
        InputItem::of(_item, true)->setDownHandler(std::move(handler));
}

void Node::onDrag(InputItem::PointerHandler handler)
{
    if (_item)
        InputItem::of(_item, true)->setDragHandler(std::move(handler));
}

void Node::onPointerUp(InputItem::PointerHandler handler)
{
    if (_item)
        InputItem::of(_item, true)->setUpHandler(std::move(handler));
}

void Node::blockInput()
{
    // Creating the surface is the whole effect, as an InputItem accepts left presses even without
    // handlers.
    if (_item)
        InputItem::of(_item, true);
}

void Node::setPlainCursor()
{
    if (_item)
        InputItem::of(_item, true)->setPlainCursor();
}

bool Node::performClick() const
{
    // Looks without creating: an element that has no touch surface has no click handler either.
    InputItem* input = _item ? InputItem::of(_item, false) : nullptr;
    return input && input->click();
}

bool Node::isInteractable() const
{
    // Qt reports the effective state, so this is also false while an ancestor is disabled.
    return _item && _item->isEnabled();
}

void Node::setInteractable(bool interactable)
{
    write("enabled", interactable);
}

bool Node::onEditEnd(std::function<void()> handler)
{
    return _item && SignalRelay::bind(_item, "editingFinished()", std::move(handler));
}

bool Node::onTextEdited(std::function<void()> handler)
{
    return _item && SignalRelay::bind(_item, "textEdited()", std::move(handler));
}

bool Node::isChecked() const
{
    return _item && _item->property("checked").toBool();
}

void Node::setChecked(bool checked)
{
    write("checked", checked);
}

bool Node::onToggle(std::function<void(bool)> handler)
{
    if (!_item)
        return false;
    // The signal carries no value, so the relay reads the property when it fires. It is a change
    // signal, so a change made by setChecked is reported as well. The QPointer guards against an
    // element that is gone by then.
    QPointer<QQuickItem> item = _item;
    return SignalRelay::bind(_item, "checkedChanged()", [item, handler = std::move(handler)] {
        if (item && handler)
            handler(item->property("checked").toBool());
    });
}

double Node::scrollY() const
{
    // A ListView may shift its origin as it estimates the heights of its rows, so contentY alone
    // is not the distance from the top. With originY -200 and contentY -150 the offset is 50.
    return _item ? _item->property("contentY").toDouble() - _item->property("originY").toDouble()
                 : 0;
}

void Node::setScrollY(double offset)
{
    if (_item)
        write("contentY", _item->property("originY").toDouble() + offset);
}

double Node::normalizedScrollY() const
{
    if (!_item)
        return 0;
    const double range = _item->property("contentHeight").toDouble() - _item->height();
    // Content 1000 high in a view of 400 has a range of 600, so an offset of 150 gives 0.75.
    // Content that fits counts as at the top, which also avoids dividing by zero.
    return range > 0 ? 1 - scrollY() / range : 1;
}

void Node::setNormalizedScrollY(double position)
{
    if (!_item)
        return;
    const double range = _item->property("contentHeight").toDouble() - _item->height();
    // The inverse: 0.75 of a range of 600 gives offset 150. A negative range is taken as 0, so
    // content that fits goes to the top.
    setScrollY((1 - position) * std::max(range, 0.0));
}

Node Node::copyTemplate(
    const QString& property, const Node& parent, const QString& objectName) const
{
    if (!_item)
        throw creationError(u"no element to copy template %1 from"_s.arg(property));
    // Null both when the property is missing and when it holds something other than a component.
    auto* component = qobject_cast<QQmlComponent*>(
        _item->property(property.toUtf8().constData()).value<QObject*>());
    if (!component)
        throw creationError(u"no template %1 on %2"_s.arg(property, path()));
    return create(*component, parent, objectName);
}

Node Node::createFromFile(
    const QString& property, const Node& parent, const QString& objectName) const
{
    QQmlContext* context = _item ? qmlContext(_item) : nullptr;
    const QUrl file = _item ? _item->property(property.toUtf8().constData()).toUrl() : QUrl();
    if (!context || file.isEmpty())
        throw creationError(u"no file %1 on %2"_s.arg(property, path()));
    // The component may be local, as the item it makes does not depend on it afterwards. Loading
    // synchronously where possible matters because create throws if the component is not ready.
    QQmlComponent component(
        context->engine(), context->resolvedUrl(file), QQmlComponent::PreferSynchronous);
    return create(component, parent, objectName);
}

Node Node::create(QQmlComponent& component, const Node& parent, const QString& objectName)
{
    if (!parent._item)
        throw creationError(u"no parent for a copy of %1"_s.arg(component.url().toString()));
    if (!component.isReady())
        throw creationError(u"template %1 is not ready: %2"_s.arg(
            component.url().toString(), component.errorString()));
    // A component declared in QML brings the context it was declared in, where its bindings look
    // up ids and properties. One built in C++, as in createFromFile, has none and gets the
    // engine's root context.
    QQmlContext* context = component.creationContext();
    if (!context && component.engine())
        context = component.engine()->rootContext();
    // Parent before completion, so the copy's bindings to `parent` see the real one.
    QObject* object = component.beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        if (object) {
            // beginCreate must be paired with completeCreate, even for an object that is about to
            // be deleted.
            component.completeCreate();
            delete object;
        }
        throw creationError(u"template %1 did not make an item: %2"_s.arg(
            component.url().toString(), component.errorString()));
    }
    item->setObjectName(objectName);
    // The first call places the item in the scene, the second makes the parent its owner, so it is
    // deleted with the parent.
    item->setParentItem(parent._item);
    item->setParent(parent._item);
    component.completeCreate();
    return Node(item);
}

void Node::attachShared(std::shared_ptr<void> object)
{
    if (!_item)
        return;
    Attachments* attachments = nullptr;
    // Attachments has no Q_OBJECT macro, so qobject_cast cannot find it. One holder per element is
    // reused for later objects.
    for (QObject* child : _item->children())
        if ((attachments = dynamic_cast<Attachments*>(child)))
            break;
    if (!attachments)
        attachments = new Attachments(_item);
    // The holder is deleted as a child in the element's QObject destructor. By then QPointers to
    // the element are cleared, so an attached object must not count on reaching it from its own
    // destructor.
    attachments->objects.push_back(std::move(object));
}

} // namespace engine
