/*
 * Wraps a live link and writes a record of what passes through it in either direction. The records
 * carry the link number taken from the recorder at construction. start() and invoke() write the
 * request before calling the inner link and the outcome once the wait is over, so the file follows
 * the order in which the app handled things. Server calls and connection events are written before
 * the app sees them.
 */
#include "world/recording/RecordingLink.h"

#include "world/recording/HubRecorder.h"
#include "world/recording/RecordFormat.h"

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

RecordingLink::RecordingLink(
    std::unique_ptr<WorldLink> inner, std::shared_ptr<HubRecorder> recorder, const QUrl& url)
    : _inner(std::move(inner))
    , _recorder(std::move(recorder))
    , _url(url)
    , _link(_recorder->newLink())
{
    // Makes the slot that records one kind of event. The signals all carry a text, and withError
    // decides whether it is kept. The slot stores the kind as a bare pointer, so it must be a
    // string literal or live as long.
    const auto event = [this](const char* kind, bool withError) {
        return [this, kind, withError](const QString& text) {
            nlohmann::json record { { "kind", kind } };
            if (withError)
                record["error"] = utf8(text);
            write(std::move(record));
        };
    };
    // Written first, then passed on: the file has the event before whatever it causes.
    connect(_inner.get(), &WorldLink::reconnecting, this, event("reconnecting", true));
    // Qt calls slots in the order they were connected, so each recording connection must stay
    // ahead of the one that forwards the same signal.
    connect(_inner.get(), &WorldLink::reconnecting, this, &WorldLink::reconnecting);
    connect(_inner.get(), &WorldLink::reconnected, this, event("reconnected", false));
    connect(_inner.get(), &WorldLink::reconnected, this, &WorldLink::reconnected);
    connect(_inner.get(), &WorldLink::closed, this, event("closed", true));
    connect(_inner.get(), &WorldLink::closed, this, &WorldLink::closed);
    connect(_inner.get(), &WorldLink::errorOccurred, this, event("errorOccurred", true));
    connect(_inner.get(), &WorldLink::errorOccurred, this, &WorldLink::errorOccurred);
}

RecordingLink::~RecordingLink() = default;

void RecordingLink::write(nlohmann::json record)
{
    _recorder->write(_link, std::move(record));
}

hub::HubConnectionState RecordingLink::state() const
{
    return _inner->state();
}

QCoro::Task<void> RecordingLink::start()
{
    // The link may go while it waits: what comes after uses copies only.
    const auto recorder = _recorder;
    const int link = _link;
    recorder->write(link, { { "kind", "start" }, { "url", utf8(_url.toString()) } });
    auto started = _inner->start();
    try {
        co_await std::move(started);
    } catch (const std::exception& error) {
        recorder->write(link, { { "kind", "startFailed" }, { "error", error.what() } });
        throw;
    }
    recorder->write(link, { { "kind", "started" } });
}

QCoro::Task<void> RecordingLink::stop()
{
    _recorder->write(_link, { { "kind", "stop" } });
    // Not a coroutine: the record is written at the call itself, and the inner link's task is
    // handed back as it is.
    return _inner->stop();
}

QCoro::Task<nlohmann::json> RecordingLink::invoke(QString method, nlohmann::json arguments)
{
    const auto recorder = _recorder;
    const int link = _link;
    // The same number goes into the invoke and completion records, which pairs them even when
    // answers arrive out of order.
    const int call = recorder->newCall();
    const std::string name = utf8(method);
    // Written before the arguments are moved away below. Only the recorded copy has a login token
    // replaced; the inner link gets the real one.
    recorder->write(link,
        { { "kind", "invoke" }, { "call", call }, { "method", name },
            { "args", record::keptArguments(name, arguments) } });
    auto invocation = _inner->invoke(std::move(method), std::move(arguments));
    nlohmann::json result;
    try {
        result = co_await std::move(invocation);
    } catch (const std::exception& error) {
        recorder->write(
            link, { { "kind", "completion" }, { "call", call }, { "error", error.what() } });
        // Rethrown, so the caller sees the same failure as without a recorder.
        throw;
    }
    recorder->write(link, { { "kind", "completion" }, { "call", call }, { "result", result } });
    co_return result;
}

void RecordingLink::on(const QString& method, Handler handler)
{
    // The handler holds the recorder and link number by value, not this link. Writing comes before
    // handling, so whatever the handler sends stands after the call in the file.
    _inner->on(method,
        [recorder = _recorder, link = _link, name = utf8(method), handler = std::move(handler)](
            const nlohmann::json& arguments) {
            recorder->write(
                link, { { "kind", "call" }, { "method", name }, { "args", arguments } });
            handler(arguments);
        });
}
