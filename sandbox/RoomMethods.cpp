#include "sandbox/RoomMethods.h"

#include "sandbox/Accounts.h"
#include "sandbox/BattleHub.h"
#include "sandbox/HttpRouter.h"
#include "sandbox/HubArgs.h"
#include "sandbox/HubRefusal.h"
#include "sandbox/RoomDirectory.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

std::int32_t clampedCoin(std::int64_t paise)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(paise, 0, kMaxInt));
}

} // namespace

RoomMethods::RoomMethods(Accounts& accounts, const GameConfigStore& config, RoomDirectory& rooms,
    const HttpRouter& router)
    : _accounts(accounts)
    , _config(config)
    , _rooms(rooms)
    , _router(router)
{
}

void RoomMethods::install(BattleHub& hub)
{
    hub.addMethod("heartbeat", [](int, const nlohmann::json& arguments) -> nlohmann::json {
        HubArgs("heartbeat", arguments, 0);
        return 0;
    });
    hub.addMethod(
        "findRoom", [this](int uid, const nlohmann::json& a) { return findRoom(uid, a); });
    hub.addMethod("ready", [this](int uid, const nlohmann::json& a) { return ready(uid, a); });
    hub.addMethod("leave", [this](int uid, const nlohmann::json& a) { return leave(uid, a); });
}

nlohmann::json RoomMethods::findRoom(int uid, const nlohmann::json& arguments)
{
    const HubArgs args("findRoom", arguments, 3);
    const int type = args.integer(0, 1, 3);
    const int mode = args.integer(1, 0, kMaxInt);
    if (!args.boolean(2))
        throw HubRefusal("findRoom: only games with jokers are played here.");
    if (_rooms.roomOf(uid))
        throw HubRefusal("findRoom: you are already seated at a table; leave it first.");
    const auto spec = RoomSpec::find(_config, type, mode);
    if (!spec) {
        throw HubRefusal("findRoom: there is no room of type " + std::to_string(type)
            + " with mode " + std::to_string(mode) + ".");
    }

    const QString origin = _router.origin();
    const nlohmann::json profile = _accounts.profile(uid, origin);
    const std::int64_t balance = profile.value("deposit", std::int64_t { 0 })
        + profile.value("winnings", std::int64_t { 0 });
    if (!spec->isPractice() && balance < spec->entryFee)
        throw HubRefusal("findRoom: your balance is too low for this table.");

    GameRoom::Player player;
    player.uid = uid;
    player.name = profile.value("name", std::string());
    player.img = profile.value("img", std::string());
    player.gender = profile.value("gender", 0);
    player.level = profile.value("level", 0);
    player.coin = clampedCoin(balance);
    _rooms.seat(*spec, player, origin);
    return 0;
}

nlohmann::json RoomMethods::ready(int uid, const nlohmann::json& arguments)
{
    HubArgs("ready", arguments, 0);
    GameRoom& room = tableOf(uid, "ready");
    if (!room.isWaiting())
        throw HubRefusal("ready: the game at this table has started.");
    room.ready(uid);
    return 0;
}

nlohmann::json RoomMethods::leave(int uid, const nlohmann::json& arguments)
{
    const HubArgs args("leave", arguments, 1);
    const bool force = args.boolean(0);
    GameRoom& room = tableOf(uid, "leave");
    // Leaving a running game costs the player; he must say that he means it.
    if (!room.isWaiting() && !force)
        throw HubRefusal("leave: a game is running at this table.");
    room.leave(uid);
    return 0;
}

GameRoom& RoomMethods::tableOf(int uid, const char* method) const
{
    GameRoom* room = _rooms.roomOf(uid);
    if (!room)
        throw HubRefusal(std::string(method) + ": you are not seated at a table.");
    return *room;
}
