#pragma once

#include "core/events/BusSubscription.h"
#include "core/events/OptionBase.h"
#include "engine/Keys.h"
#include "engine/Node.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class EventBus;
namespace engine {
class Engine;
}
class MessageBoxBase;
class QQmlComponent;

// The message layer of a scene (assets/ui/MessageLayer.qml): shows a box for every
// "message_open", "question_open" and "toast_message" posted on the bus while it lives. Each
// post makes a new copy of the box's template under the layer, centred (a toast moved up or
// down to where it covers no text, field or button of the scene); later boxes lie above
// earlier ones. The layer's child "block" is the blocker shared by all boxes. While a message or
// question box is open, the back key is its cancel action and Enter its main button; the scene
// below gets neither.
class MessageUI {
public:
    // Runs on every new box before it shows (the scene gives its static texts this way).
    using BoxDecorator = std::function<void(engine::Node box)>;

    // Loads the templates MessageBox.qml, QuestionBox.qml and box_toast.qml from
    // `templateFolder` (std::runtime_error when one does not load) and registers on the bus.
    MessageUI(engine::Node node, EventBus& bus,
        const QUrl& templateFolder = QUrl(QStringLiteral("qrc:/assets/ui/")),
        BoxDecorator decorate = {});
    ~MessageUI();
    MessageUI(const MessageUI&) = delete;
    MessageUI& operator=(const MessageUI&) = delete;

    // Each returns the box shown (null when it could not be made), e.g. for a back key.
    MessageBoxBase* onMessageOpen(const OptionBase& option);
    MessageBoxBase* onQuestionOpen(const OptionBase& option);
    MessageBoxBase* onToastEvent(const OptionBase& option);
    // The back or Enter key for the newest open box; false when no box is open.
    bool onKey(engine::Key key);

    engine::Node node;

private:
    template <typename Box>
    MessageBoxBase* openBox(
        QQmlComponent& component, const QString& name, const OptionBase& option);
    void listen(const QString& event, MessageBoxBase* (MessageUI::*handler)(const OptionBase&));

    EventBus& _bus;
    BoxDecorator _decorate;
    std::unique_ptr<QQmlComponent> _messageBox;
    std::unique_ptr<QQmlComponent> _questionBox;
    std::unique_ptr<QQmlComponent> _toast;
    // The message and question boxes, oldest first; closed ones drop out.
    std::vector<std::pair<engine::Node, MessageBoxBase*>> _boxes;
    engine::Engine* _keyEngine = nullptr;
    int _keyFilter = 0;
    BusSubscriptions _subscriptions;
};
