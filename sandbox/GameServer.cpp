#include "sandbox/GameServer.h"

#include "sandbox/SandboxSettings.h"

#include <chrono>
#include <cmath>

namespace {

std::chrono::milliseconds ms(double seconds)
{
    return std::chrono::milliseconds(std::llround(seconds * 1000.0));
}

GameRoom::Timing timing(const SandboxSettings& s)
{
    GameRoom::Timing t;
    t.botWait = ms(s.botWait);
    t.seatHold = ms(s.seatHold);
    return t;
}

HubSession::Limits limits(const SandboxSettings& s)
{
    HubSession::Limits l;
    l.pingInterval = ms(s.pingInterval);
    l.clientTimeout = ms(s.clientTimeout);
    l.handshakeTimeout = ms(s.handshakeTimeout);
    return l;
}

} // namespace

GameServer::GameServer(HttpRouter& router, Tokens& tokens, Accounts& accounts,
    const GameConfigStore& config, const SandboxSettings& settings)
    : _hub(tokens)
    , _rooms(_hub, timing(settings), settings.seed)
    , _methods(accounts, config, _rooms, router)
    , _endpoint(router, QLatin1String(Path), limits(settings),
          [this](std::unique_ptr<HubSession> session) { _hub.adopt(std::move(session)); })
{
    _hub.setPresence([this](int uid, bool online) { _rooms.playerOnline(uid, online); });
    _methods.install(_hub);
}
