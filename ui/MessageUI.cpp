/*
 * Turns bus events into boxes. Each event's listener unpacks the OptionBase and calls its handler,
 * which has openBox() copy a template, attach a box object to the copy and show it. Message and
 * question boxes are also kept in `_boxes`, where onKey() finds the newest; toasts are not, so
 * they take no keys.
 */
#include "ui/MessageUI.h"

#include "core/events/EventBus.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/AMessageBox.h"
#include "ui/AQuestionBox.h"
#include "ui/ToastBox.h"
#include "ui/ToastPlace.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString kMessageOpen = u"message_open"_s;
const QString kQuestionOpen = u"question_open"_s;
const QString kToastMessage = u"toast_message"_s;
// The bus tells listeners apart by receiver and tag.
constexpr const char* kTag = "MessageUI";

std::unique_ptr<QQmlComponent> loadTemplate(
    QQmlEngine& qml, const QUrl& folder, const QString& file)
{
    // Loaded synchronously where possible, because the check below throws for a component that is
    // still loading as well as for a broken one.
    auto component = std::make_unique<QQmlComponent>(
        &qml, folder.resolved(QUrl(file)), QQmlComponent::PreferSynchronous);
    if (!component->isReady())
        throw std::runtime_error(
            u"message template %1 does not load: %2"_s.arg(file, component->errorString())
                .toStdString());
    return component;
}

} // namespace

MessageUI::MessageUI(
    engine::Node node, EventBus& bus, const QUrl& templateFolder, BoxDecorator decorate)
    : node(std::move(node))
    , _bus(bus)
    , _decorate(std::move(decorate))
{
    // The element's own engine comes first; the current one serves when the element has none.
    QQmlEngine* qml = this->node.item() ? qmlEngine(this->node.item()) : nullptr;
    if (!qml && engine::Engine::current())
        qml = &engine::Engine::current()->qml();
    if (!qml)
        throw std::runtime_error("MessageUI needs an element made by the QML engine");
    _messageBox = loadTemplate(*qml, templateFolder, u"MessageBox.qml"_s);
    _questionBox = loadTemplate(*qml, templateFolder, u"QuestionBox.qml"_s);
    _toast = loadTemplate(*qml, templateFolder, u"box_toast.qml"_s);
    // Taps on the dimmed scene behind an open box go nowhere.
    this->node.find(u"block"_s).blockInput();

    // Listening starts after the templates have loaded, so a throw above leaves nothing
    // registered.
    listen(kMessageOpen, &MessageUI::onMessageOpen);
    listen(kQuestionOpen, &MessageUI::onQuestionOpen);
    listen(kToastMessage, &MessageUI::onToastEvent);
    if ((_keyEngine = engine::Engine::current()))
        _keyFilter = _keyEngine->addKeyFilter([this](engine::Key key) { return onKey(key); });
}

// `_subscriptions` is declared last and so destroyed first, before the templates and `_boxes` that
// its handlers use.
MessageUI::~MessageUI()
{
    // Only pointers are compared, so an engine that is gone or replaced is not called.
    if (_keyEngine && engine::Engine::current() == _keyEngine)
        _keyEngine->removeKeyFilter(_keyFilter);
}

void MessageUI::listen(
    const QString& event, MessageBoxBase* (MessageUI::*handler)(const OptionBase&))
{
    _subscriptions.emplace_back(
        _bus, event, EventListener(this, kTag, [this, event, handler](const std::any& args) {
            // any_cast matches the exact type: a class derived from OptionBase is refused and
            // logged too.
            if (const auto* option = std::any_cast<OptionBase>(&args))
                (this->*handler)(*option);
            else
                engine::log(u"%1: the payload is not an OptionBase"_s.arg(event));
        }));
}

template <typename Box>
MessageBoxBase* MessageUI::openBox(
    QQmlComponent& component, const QString& name, const OptionBase& option)
{
    engine::Node box;
    try {
        box = engine::Node::create(component, node, name);
        box.setPosition(0, 0);
        if (_decorate)
            _decorate(box);
        // The box object lives with its element; the pointer returned is good only while that
        // element does.
        Box* shown = box.attach(std::make_unique<Box>(box));
        shown->show(option);
        return shown;
    } catch (const std::exception& e) {
        engine::log(u"%1 failed: %2"_s.arg(name, QString::fromUtf8(e.what())));
        // Removes a box that failed halfway; callers get null instead of the exception.
        box.destroy();
        return nullptr;
    }
}

MessageBoxBase* MessageUI::onMessageOpen(const OptionBase& option)
{
    MessageBoxBase* box = openBox<AMessageBox>(*_messageBox, u"MessageBox"_s, option);
    if (box)
        _boxes.emplace_back(box->node, box);
    return box;
}

MessageBoxBase* MessageUI::onQuestionOpen(const OptionBase& option)
{
    MessageBoxBase* box = openBox<AQuestionBox>(*_questionBox, u"QuestionBox"_s, option);
    if (box)
        _boxes.emplace_back(box->node, box);
    return box;
}

bool MessageUI::onKey(engine::Key key)
{
    // A box lives as long as its element: a destroyed element means a closed box.
    std::erase_if(_boxes, [](const auto& entry) { return !entry.first.isValid(); });
    // With no box left the key goes on to the scene.
    if (_boxes.empty())
        return false;
    MessageBoxBase* top = _boxes.back().second;
    if (key == engine::Key::Back)
        top->onCancleAction();
    else
        top->onEnterKey();
    // Consumed even when a forced box ignores the back key, so the scene below does not get it.
    return true;
}

MessageBoxBase* MessageUI::onToastEvent(const OptionBase& option)
{
    MessageBoxBase* toast = openBox<ToastBox>(*_toast, u"box_toast"_s, option);
    QQuickItem* box = toast ? toast->node.item() : nullptr;
    QQuickItem* scene = node.item() ? node.item()->parentItem() : nullptr;
    if (box && scene) {
        // What the toast draws, centred where it was made; then moved to where it covers
        // nothing.
        QRectF drawn;
        // Unites the parts in scene coordinates: (10, 10, 20, 10) and (10, 30, 40, 10), as x, y,
        // width and height, give (10, 10, 40, 30).
        for (const QQuickItem* part : box->childItems())
            drawn |= part->mapRectToItem(scene, part->boundingRect());
        toast->node.setPosition(0, ToastPlace::offsetFor(scene, drawn, box));
    }
    return toast;
}
