/*
 * Runs the grant as a background flow whose progress the caller reads from state(). ask() moves to
 * Asking and spawns request(), which ends in Refused with a reason or, once the profile is fresh,
 * in Granted.
 */
#include "autoplay/SandboxGrant.h"

#include "api/UserApi.h"
#include "core/Config.h"
#include "net/HttpUtils.h"
#include "registry/Constants.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using namespace Qt::StringLiterals;

bool SandboxGrant::serverIsLocal()
{
    const QString host = QUrl(QString::fromStdString(Config::baseUrl)).host();
    return host == u"127.0.0.1"_s || host == u"localhost"_s || host == u"::1"_s;
}

void SandboxGrant::ask(int rupees)
{
    if (_state != State::NotAsked)
        return;
    if (!serverIsLocal()) {
        _state = State::Refused;
        _refusal = u"the server is not the local sandbox"_s;
        return;
    }
    // Set before the flow starts, so a second ask() finds the state changed and returns.
    _state = State::Asking;
    _flows.spawn(u"grant"_s, request(Params { { "amount", std::int64_t(rupees) } }));
}

engine::Task<> SandboxGrant::request(Params body)
{
    std::string reply;
    try {
        reply
            = co_await HttpUtils::SendOnce("sandbox/grant", "POST", std::nullopt, std::move(body));
    } catch (const std::exception& e) {
        _state = State::Refused;
        _refusal = QString::fromUtf8(e.what());
        co_return;
    }
    // A reply that is not a JSON object parses to an empty one, and so counts as refused with the
    // default text.
    const QJsonObject answer = QJsonDocument::fromJson(QByteArray::fromStdString(reply)).object();
    if (!answer.value(u"succ"_s).toBool()) {
        _state = State::Refused;
        _refusal = answer.value(u"msg"_s).toString(u"no such operation"_s);
        co_return;
    }
    // Granted comes last: the lobby reopens its list on it, and the list needs the new balance.
    co_await UserApi::getProfile();
    Constants::EventBus().Post(u"user_profile_update"_s);
    _state = State::Granted;
}
