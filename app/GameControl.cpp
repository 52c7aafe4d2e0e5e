/*
 * Turns the world's connection events, and requests to connect, into coroutine flows that open the
 * hub connection, sign in, or tell the player what went wrong. Network work runs in spawned flows,
 * so the listeners return at once. A lost connection first gets a fresh access token and then
 * takes the same connect-and-login flow as a first start. Messages to the player go out as bus
 * events whose callbacks choose the next scene or quit.
 */
#include "app/GameControl.h"

#include "api/TokenRefresh.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "core/events/EventBus.h"
#include "core/events/OptionBase.h"
#include "core/i18n/I18N.h"
#include "engine/Delay.h"
#include "engine/Log.h"
#include "registry/Constants.h"
#include "world/RumWorld.h"

#include <QCoreApplication>

namespace {

const QString disconnectedEvent = QStringLiteral("world_disconnected");
const QString reconnectedEvent = QStringLiteral("world_reconnected");
const QString kickEvent = QStringLiteral("world_kick");

// Touches no GameControl, so a message box that outlives the control may still call it.
void restart()
{
    ResLoder::loadScene(QStringLiteral("Loading"), 0);
}

} // namespace

GameControl::GameControl(RumWorld& world)
    : _world(world)
{
    EventBus& bus = _world.bus();
    // connect() is static and takes no payload, so a lambda drops the event's argument before
    // calling it.
    _subscriptions.emplace_back(
        bus, connectEvent, EventListener(this, "connect", [](const std::any&) { connect(); }));
    _subscriptions.emplace_back(bus, disconnectedEvent, this, &GameControl::disConnect);
    _subscriptions.emplace_back(bus, reconnectedEvent, this, &GameControl::reConnect);
    _subscriptions.emplace_back(bus, kickEvent, this, &GameControl::onKick);
}

GameControl::~GameControl() = default;

GameControl& GameControl::start(RumWorld& world)
{
    // A later call with another world still returns the control bound to the first one; shutdown()
    // has to come in between to change worlds.
    if (!_instance)
        _instance.reset(new GameControl(world));
    return *_instance;
}

GameControl* GameControl::Instance()
{
    return _instance.get();
}

void GameControl::shutdown()
{
    _instance.reset();
}

void GameControl::connect()
{
    if (!_instance) {
        engine::log(QStringLiteral("connect without a connection control"));
        return;
    }
    _instance->_flows.spawn(QStringLiteral("connect"), _instance->connectFlow());
}

void GameControl::disConnect()
{
    _flows.spawn(QStringLiteral("disConnect"), disConnectFlow());
}

void GameControl::reConnect()
{
    _flows.spawn(QStringLiteral("reConnect"), reConnectFlow());
}

void GameControl::kickOut(int reason)
{
    // Reasons other than 1 and 3 are dropped without a message.
    if (reason == 1) {
        _flows.spawn(QStringLiteral("kickOut"), roundContinueFlow());
    } else if (reason == 3) {
        OptionBase option;
        option.message = _world.i18n().text(QStringLiteral("text_kick_3"));
        option.confirmCallBack = restart;
        showMessage(QStringLiteral("message_open"), std::move(option));
    }
}

void GameControl::connectError()
{
    disConnect();
}

engine::Task<> GameControl::connectFlow()
{
    engine::log(QStringLiteral("start connect"));
    // While the world is connecting but not yet connected, this test and the one below both fail
    // and the flow ends without a login. When it is connected with login state 0, the connect step
    // is skipped and only the login runs.
    if (!_world.connected() && !_world.connecting()) {
        const bool opened = co_await _world.connect(Config::battleNode + "/pvp/battle");
        if (!opened) {
            engine::log(QStringLiteral("Connect Failed"));
            OptionBase option;
            option.message = _world.i18n().text(QStringLiteral("text_Failed_connect"));
            option.confirmCallBack = restart;
            showMessage(QStringLiteral("message_open"), std::move(option));
            co_return;
        }
        engine::log(QStringLiteral("Connect Success"));
    }
    if (_world.connected() && _world.getLoginState() == 0) {
        engine::log(QStringLiteral("start login"));
        const int result = co_await _world.login(Constants::getAccessToken());
        if (result == 0) {
            engine::log(QStringLiteral("Login successfully."));
            co_return;
        }
        OptionBase option;
        // The result code follows the text directly, so a result of 5 shows as the text with 5 at
        // its end.
        option.message
            = _world.i18n().text(QStringLiteral("text_Failed_connect")) + QString::number(result);
        // Unlike a failed connection, a refused login does not lead back to "Loading": either
        // answer quits the app.
        option.confirmCallBack = [] { QCoreApplication::quit(); };
        option.cancleCallBack = [] { QCoreApplication::quit(); };
        showMessage(QStringLiteral("message_open"), std::move(option));
    }
}

engine::Task<> GameControl::disConnectFlow()
{
    const auto reply = co_await refreshAccessToken();
    if (!reply) {
        // No usable reply: the player is told, and confirming starts again from "Loading".
        OptionBase option;
        option.message = _world.i18n().text(QStringLiteral("text_warm_network"));
        option.force = true;
        option.confirmCallBack = restart;
        showMessage(QStringLiteral("message_open"), std::move(option));
        co_return;
    }
    if (grantsToken(*reply)) {
        // connectFlow() reads the token from Constants, so the new one must be stored before that
        // flow is awaited.
        Constants::updateAccessToken(reply->data->token);
        co_await connectFlow();
        co_return;
    }
    OptionBase option;
    option.message = QStringLiteral("Token is invalid");
    option.confirmCallBack = restart;
    showMessage(QStringLiteral("message_open"), std::move(option));
}

engine::Task<> GameControl::reConnectFlow()
{
    // The connection itself is not opened here, only the login is repeated, with the token already
    // stored.
    const int result = co_await _world.login(Constants::getAccessToken());
    if (result != 0)
        restart();
}

engine::Task<> GameControl::roundContinueFlow()
{
    co_await engine::delay(0.002);
    OptionBase option;
    option.message = _world.i18n().text(QStringLiteral("text_round_continue"));
    option.confirmCallBack = [] { ResLoder::loadRecharge(); };
    option.cancleCallBack = [] { ResLoder::loadScene(QStringLiteral("hall"), 0); };
    showMessage(QStringLiteral("question_open"), std::move(option));
}

void GameControl::onKick(const std::any& reason)
{
    // The pointer form of any_cast gives null instead of throwing, so a payload that is not
    // exactly an int is ignored.
    if (const int* value = std::any_cast<int>(&reason))
        kickOut(*value);
}

void GameControl::showMessage(const QString& name, OptionBase option)
{
    _world.bus().Post(name, option);
}
