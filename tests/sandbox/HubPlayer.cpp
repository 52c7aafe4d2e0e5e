/*
 * Turns the asynchronous hub connection into blocking calls for tests. Starting, invoking and
 * stopping each launch a coroutine that stores its end in a shared Outcome, then wait until that
 * is finished or the wait runs out. Server calls arrive through handlers set in the constructor
 * and collect in _calls, which received and waitFor filter by name.
 */
#include "tests/sandbox/HubPlayer.h"

#include "tests/sandbox/HubTestClient.h"

#include <QCoroTask>
#include <QUrl>

namespace {

const char* const kServerMethods[] = { "create", "destroy", "modify", "trigger", "notify", "kick" };

// Holds its own share of the outcome, because the coroutine may still be running after the caller
// has stopped waiting. finished is set last, once result or error is in place.
QCoro::Task<> settle(QCoro::Task<nlohmann::json> task, std::shared_ptr<HubPlayer::Outcome> out)
{
    try {
        out->result = co_await std::move(task);
    } catch (const std::exception& e) {
        out->error = e.what();
    }
    out->finished = true;
}

QCoro::Task<> settleStart(QCoro::Task<void> task, std::shared_ptr<HubPlayer::Outcome> out)
{
    try {
        co_await std::move(task);
        // A void task has no value, so a null Json marks success: has_value() is then true.
        out->result = nlohmann::json();
    } catch (const std::exception& e) {
        out->error = e.what();
    }
    out->finished = true;
}

} // namespace

HubPlayer::HubPlayer(const QString& origin)
{
    hub::HubConnectionOptions options;
    options.closeTimeout = std::chrono::milliseconds(1000);
    _hub = std::make_unique<hub::HubConnection>(
        QUrl(origin + QStringLiteral("/pvp/battle")), options);
    for (const char* method : kServerMethods) {
        _hub->on(QLatin1String(method), [this, method](const nlohmann::json& arguments) {
            _calls.push_back({ method, arguments });
        });
    }
}

HubPlayer::~HubPlayer()
{
    stop();
}

bool HubPlayer::start()
{
    auto out = std::make_shared<Outcome>();
    settleStart(_hub->start(), out);
    HubTestClient::waitUntil([&out] { return out->finished; });
    return out->result.has_value();
}

HubPlayer::Outcome HubPlayer::invoke(const QString& method, Json arguments)
{
    auto out = std::make_shared<Outcome>();
    settle(_hub->invoke(method, std::move(arguments)), out);
    HubTestClient::waitUntil([&out] { return out->finished; });
    // If the wait ran out, finished is false and both result and error are empty.
    return *out;
}

bool HubPlayer::login(const std::string& token)
{
    const Outcome out = invoke(QStringLiteral("login"), Json::array({ token }));
    return out.result && *out.result == 0;
}

void HubPlayer::stop()
{
    // Lets the destructor call stop() again after a test already has.
    if (_hub->state() != hub::HubConnectionState::Connected)
        return;
    auto out = std::make_shared<Outcome>();
    settleStart(_hub->stop(), out);
    HubTestClient::waitUntil([&out] { return out->finished; });
}

std::vector<nlohmann::json> HubPlayer::received(const std::string& method) const
{
    std::vector<Json> out;
    for (const Call& c : _calls)
        if (c.method == method)
            out.push_back(c.arguments);
    return out;
}

bool HubPlayer::waitFor(const std::string& method, std::size_t count, int timeoutMs) const
{
    return HubTestClient::waitUntil([&] { return received(method).size() >= count; }, timeoutMs);
}
