/*
 * Registers the game calls a client can make and turns their JSON arguments into requests on the
 * player's table. A table move goes through addMove, whose wrapper checks the arguments, has the
 * directory run the request at the table of that uid, and turns a refused TableReply into a
 * HubRefusal. findRoom takes its own path: it checks the room and the balance, then asks the
 * directory for a seat. install has to run before a findRoom can arrive, since it stores the hub
 * used for the kick.
 */
#include "sandbox/RoomMethods.h"

#include "sandbox/Accounts.h"
#include "sandbox/BattleHub.h"
#include "sandbox/HttpRouter.h"
#include "sandbox/HubArgs.h"
#include "sandbox/HubRefusal.h"
#include "sandbox/RoomDirectory.h"

#include <limits>

namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
// A hand holds 14 cards at most; a little room for a client's empty groups.
constexpr std::size_t kMaxGroups = 14;
constexpr std::size_t kMaxCards = 14;
constexpr std::int32_t kMaxCard = 0xFF;

} // namespace

RoomMethods::RoomMethods(Accounts& accounts, const GameConfigStore& config, RoomDirectory& rooms,
    const HttpRouter& router)
    : _accounts(accounts)
    , _config(config)
    , _rooms(rooms)
    , _router(router)
{
}

// The handler keeps `this`, so this object must outlive the hub's use of its methods. `move` runs
// at every call, not at registration: it turns that call's arguments into a request bound to the
// caller's uid.
void RoomMethods::addMove(BattleHub& hub, const std::string& name, std::size_t count, Move move)
{
    hub.addMethod(name, [this, name, count, move](int uid, const nlohmann::json& arguments) {
        // The HubArgs is a temporary that is gone once this line ends, while the request runs on
        // the next one. A move must therefore capture the values it read, such as `force` or
        // `card`, and not the HubArgs itself.
        const Request request = move(uid, HubArgs(name, arguments, count));
        const TableReply reply = _rooms.forward(uid, request);
        if (!reply.ok)
            throw HubRefusal(name + ": " + reply.error + ".");
        return nlohmann::json(0);
    });
}

void RoomMethods::install(BattleHub& hub)
{
    _hub = &hub;
    hub.addMethod("heartbeat", [](int, const nlohmann::json& arguments) -> nlohmann::json {
        // Built for its check alone: a heartbeat takes no arguments.
        HubArgs("heartbeat", arguments, 0);
        return 0;
    });
    hub.addMethod(
        "findRoom", [this](int uid, const nlohmann::json& a) { return findRoom(uid, a); });
    addMove(hub, "ready", 0, [](int uid, const HubArgs&) -> Request {
        return [uid](TableEngine& t) { return t.ready(uid); };
    });
    addMove(hub, "leave", 1, [](int uid, const HubArgs& a) -> Request {
        return [uid, force = a.boolean(0)](TableEngine& t) { return t.leave(uid, force); };
    });
    addMove(hub, "grab", 1, [](int uid, const HubArgs& a) -> Request {
        return [uid, from = a.integer(0, 1, 2)](TableEngine& t) { return t.grab(uid, from); };
    });
    addMove(hub, "discard", 1, [](int uid, const HubArgs& a) -> Request {
        return [uid, card = a.integer(0, 0, kMaxCard)](
                   TableEngine& t) { return t.discard(uid, card); };
    });
    addMove(hub, "finish", 2, [](int uid, const HubArgs& a) -> Request {
        return [uid, groups = a.groups(0, kMaxGroups, kMaxCards), card = a.integer(1, 0, kMaxCard)](
                   TableEngine& t) { return t.finish(uid, groups, card); };
    });
    // The trailing integer of "declare2" and "sync2" is the client's constant 1.
    addMove(hub, "declare2", 2, [](int uid, const HubArgs& a) -> Request {
        // Read for its range check only: the limits 1 and 1 leave 1 as the sole accepted value.
        a.integer(1, 1, 1);
        return [uid, groups = a.groups(0, kMaxGroups, kMaxCards)](
                   TableEngine& t) { return t.declare(uid, groups); };
    });
    addMove(hub, "drop", 0, [](int uid, const HubArgs&) -> Request {
        return [uid](TableEngine& t) { return t.drop(uid); };
    });
    addMove(hub, "sync2", 2, [](int uid, const HubArgs& a) -> Request {
        a.integer(1, 1, 1);
        return [uid, groups = a.groups(0, kMaxGroups, kMaxCards)](
                   TableEngine& t) { return t.sync(uid, groups); };
    });
}

nlohmann::json RoomMethods::findRoom(int uid, const nlohmann::json& arguments)
{
    const HubArgs args("findRoom", arguments, 3);
    const int type = args.integer(0, 1, 3);
    const int mode = args.integer(1, 0, kMaxInt);
    if (!args.boolean(2))
        throw HubRefusal("findRoom: only games with jokers are played here.");
    if (_rooms.isSeated(uid))
        throw HubRefusal("findRoom: you are already seated at a table; leave it first.");
    const auto roomSpec = RoomSpec::find(_config, type, mode);
    if (!roomSpec) {
        throw HubRefusal("findRoom: there is no room of type " + std::to_string(type)
            + " with mode " + std::to_string(mode) + ".");
    }

    const QString origin = _router.origin();
    const nlohmann::json profile = _accounts.profile(uid, origin);
    // Compared with entryFee below, so both amounts have to be in paise; a missing one counts as
    // 0.
    const std::int64_t balance = profile.value("deposit", std::int64_t { 0 })
        + profile.value("winnings", std::int64_t { 0 });
    // With an entry fee of 5000, a balance of 4999 is kicked and one of 5000 goes on to be seated;
    // a practice table skips the test.
    if (!roomSpec->isPractice() && balance < roomSpec->entryFee) {
        // The request is handled: the player is told with the kick that offers the wallet.
        _hub->send(uid, "kick", nlohmann::json::array({ BattleHub::KickBalanceTooLow }));
        return 0;
    }

    TablePlayer player;
    player.uid = uid;
    player.name = profile.value("name", std::string());
    player.img = profile.value("img", std::string());
    player.gender = profile.value("gender", 0);
    player.level = profile.value("level", 0);
    player.coin = balance;
    const TableReply reply = _rooms.seat(*roomSpec, player, origin);
    if (!reply.ok)
        throw HubRefusal("findRoom: " + reply.error + ".");
    return 0;
}
