/*
 * Wires the parts of the game hub together from the settings and from objects owned elsewhere.
 * Control runs inwards: the endpoint turns an opened socket into a session, the hub adopts it, and
 * the installed methods work on the tables. Presence runs from the hub to the tables.
 */
#include "sandbox/GameServer.h"

#include "sandbox/Ledger.h"
#include "sandbox/SandboxSettings.h"

#include <chrono>
#include <cmath>

namespace {

// Rounds to the nearest millisecond: 2.5 becomes 2500 and 0.0126 becomes 13.
std::chrono::milliseconds ms(double seconds)
{
    return std::chrono::milliseconds(std::llround(seconds * 1000.0));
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

TableSettings GameServer::tableSettings(const SandboxSettings& s)
{
    TableSettings t;
    t.turnSeconds = s.turnTime;
    t.declareSeconds = s.declareTime;
    t.startCountdownSeconds = s.countDown;
    // One setting, countDown, drives both the first start and the pause before each next deal.
    t.nextDealSeconds = s.countDown;
    t.dealAnimationSeconds = s.dealTime;
    t.dealAnimationNoTossSeconds = s.dealTimeNoToss;
    t.botWaitSeconds = s.botWait;
    t.botThinkMinSeconds = s.thinkMin;
    t.botThinkMaxSeconds = s.thinkMax;
    t.offlinePlaySeconds = s.offlinePlay;
    t.seatHoldSeconds = s.seatHold;
    t.maxTimeouts = s.maxTimeouts;
    t.botSkill = s.botSkill;
    t.seed = s.seed;
    return t;
}

GameServer::GameServer(HttpRouter& router, Tokens& tokens, Accounts& accounts, Ledger& ledger,
    const GameConfigStore& config, const SandboxSettings& settings)
    : _hub(tokens)
    , _wallet(accounts, ledger)
    , _rooms(_hub, _wallet, tableSettings(settings))
    , _methods(accounts, config, _rooms, router)
    , _endpoint(router, QLatin1String(Path), limits(settings),
          [this](std::unique_ptr<HubSession> session) { _hub.adopt(std::move(session)); })
{
    // No table outlives the process: stakes an earlier run left open go back before any table
    // opens.
    ledger.refundOpenStakes();
    // The tables are given the hub when they are constructed, so the link back from hub to tables
    // can only be made here, once both exist.
    _hub.setPresence([this](int uid, bool online) { _rooms.playerOnline(uid, online); });
    _methods.install(_hub);
}
