/*
 * Plays one recorded connection to the app. start(), stop() and invoke() each hand the replay a
 * Send, then wait on a Completion that is settled later: by a delivery such as started() or
 * ended(), by the Send's refuse, or through the call number given to bind. This relies on copies
 * of a Completion sharing one outcome, since the waiting coroutine, the members and the callbacks
 * each hold their own.
 */
#include "world/recording/ReplayLink.h"

#include "world/recording/HubReplay.h"
#include "world/recording/RecordFormat.h"

namespace {

const QString gone = QStringLiteral("The replayed connection is gone.");

std::string utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

ReplayLink::ReplayLink(HubReplay* replay, int number, const QUrl& url)
    : _replay(replay)
    , _number(number)
    , _url(url)
{
}

ReplayLink::~ReplayLink()
{
    _started.reject(gone);
    // A waiting stop() has what it asked for, so it succeeds where the others fail.
    _stopped.resolve({});
    for (auto& invocation : _invocations)
        invocation.reject(gone);
}

QCoro::Task<void> ReplayLink::start()
{
    if (!_replay)
        throw hub::HubError(gone);
    // A new completion for each attempt, as the previous one may already be settled.
    _started = {};
    _state = hub::HubConnectionState::Negotiating;
    auto outcome = _started;
    HubReplay::Send send;
    send.link = _number;
    send.message = { { "kind", "start" }, { "url", utf8(_url.toString()) } };
    send.refuse = [outcome](const QString& error) mutable { outcome.reject(error); };
    _replay->sent(std::move(send));
    co_await outcome;
}

QCoro::Task<void> ReplayLink::stop()
{
    if (!_replay)
        co_return;
    HubReplay::Send send;
    send.link = _number;
    send.message = { { "kind", "stop" } };
    _replay->sent(std::move(send));
    // Without an open connection there is no close to wait for, but the stop has still gone to the
    // replay.
    if (_state == hub::HubConnectionState::Initial || _state == hub::HubConnectionState::Closed)
        co_return;
    auto outcome = _stopped;
    co_await outcome;
}

QCoro::Task<nlohmann::json> ReplayLink::invoke(QString method, nlohmann::json arguments)
{
    if (!_replay)
        throw hub::HubError(gone);
    hub::detail::Completion<nlohmann::json> outcome;
    // Answered invocations are dropped so the list does not grow; the destructor needs the waiting
    // ones.
    std::erase_if(_invocations, [](const auto& invocation) { return invocation.isSettled(); });
    _invocations.push_back(outcome);
    const std::string name = utf8(method);
    HubReplay::Send send;
    send.link = _number;
    // Null arguments count as an empty list. The message has no call number, because the recorded
    // one arrives through bind.
    send.message = { { "kind", "invoke" }, { "method", name },
        { "args",
            record::keptArguments(
                name, arguments.is_null() ? nlohmann::json::array() : arguments) } };
    // For recorded call 7, bind(7) files this outcome in _calls under 7, where it waits for the
    // completion with that number.
    send.bind = [replay = _replay, outcome](int call) {
        if (replay)
            replay->_calls.insert_or_assign(call, outcome);
    };
    send.refuse = [outcome](const QString& error) mutable { outcome.reject(error); };
    _replay->sent(std::move(send));
    co_return co_await outcome;
}

void ReplayLink::on(const QString& method, Handler handler)
{
    _handlers.emplace_back(method, std::move(handler));
}

void ReplayLink::serverCall(const QString& method, const nlohmann::json& arguments)
{
    // Copied: a handler may add or remove handlers, or end the link.
    const auto handlers = _handlers;
    // Turns null if a handler deletes this link; the remaining handlers are then skipped.
    QPointer<ReplayLink> guard(this);
    for (const auto& [name, handler] : handlers) {
        if (!guard)
            return;
        if (name.compare(method, Qt::CaseInsensitive) == 0)
            handler(arguments);
    }
}

void ReplayLink::started()
{
    _state = hub::HubConnectionState::Connected;
    // Renewed before _started resolves, so an app that goes straight on to stop() waits for this
    // connection's end and not an earlier one.
    _stopped = {};
    _started.resolve({});
}

void ReplayLink::startFailed(const QString& error)
{
    _state = hub::HubConnectionState::Closed;
    _started.reject(error);
}

void ReplayLink::lost(const QString& error)
{
    _state = hub::HubConnectionState::Reconnecting;
    emit reconnecting(error);
}

void ReplayLink::restored()
{
    _state = hub::HubConnectionState::Connected;
    emit reconnected(QString());
}

void ReplayLink::ended(const QString& error)
{
    _state = hub::HubConnectionState::Closed;
    _stopped.resolve({});
    // The signal goes last: a slot may destroy this link, and state() already says Closed.
    emit closed(error);
}

void ReplayLink::failed(const QString& error)
{
    _state = hub::HubConnectionState::Closed;
    emit errorOccurred(error);
}
