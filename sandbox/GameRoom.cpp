/*
 * Runs one table: it seats humans and bots, and sends every change to the seated humans as create,
 * modify and destroy messages through RoomOutput. _avatars is the shared state; methods change it
 * first and then tell the others, so what is sent matches what is stored. Two kinds of timer act
 * on their own: _botTimer fills the free seats once, and a timer in _seatHolds removes a player
 * who stays offline at a waiting table. When the last human has gone, leave calls onEmpty and the
 * owner takes over.
 */
#include "sandbox/GameRoom.h"

#include "sandbox/Accounts.h"
#include "sandbox/BotRoster.h"
#include "sandbox/RoomOutput.h"

#include <QDebug>
#include <algorithm>

namespace {

using nlohmann::json;

// Builds the arguments of a "create" message: the class name, then the properties.
json create(const char* className, json props)
{
    return json::array({ className, std::move(props) });
}

} // namespace

GameRoom::GameRoom(int id, int roomNo, const RoomSpec& spec, const QString& origin,
    const Timing& timing, RoomOutput& output, BotRoster& bots, IdSource newId, QObject* parent)
    : QObject(parent)
    , _id(id)
    , _roomNo(roomNo)
    , _spec(spec)
    , _origin(origin)
    , _timing(timing)
    , _output(output)
    , _bots(bots)
    , _newId(std::move(newId))
{
    // The wait runs from the creation of the table, not from the first join, and later joins do
    // not restart it.
    _botTimer.setSingleShot(true);
    connect(&_botTimer, &QTimer::timeout, this, &GameRoom::fillWithBots);
    _botTimer.start(_timing.botWait);
}

// A human who is offline but still holds his seat counts too, so the table lives on during the
// hold.
bool GameRoom::hasHumans() const
{
    return std::any_of(
        _avatars.begin(), _avatars.end(), [](const RoomAvatar& a) { return !a.bot; });
}

// The pointer goes into a vector, so it is valid only until the next join, leave or bot seating.
// Null means the uid has no seat here.
const RoomAvatar* GameRoom::avatarOf(int uid) const
{
    for (const RoomAvatar& a : _avatars)
        if (a.uid == uid)
            return &a;
    return nullptr;
}

// Reuses the const search; the cast only drops the const that avatarOf adds.
RoomAvatar* GameRoom::find(int uid)
{
    return const_cast<RoomAvatar*>(avatarOf(uid));
}

void GameRoom::join(const Player& player)
{
    RoomAvatar avatar;
    avatar.id = _newId();
    avatar.uid = player.uid;
    avatar.name = player.name;
    avatar.img = player.img;
    avatar.gender = player.gender;
    avatar.level = player.level;
    avatar.coin = player.coin;
    avatar.seatNo = lowestFreeSeat();
    _avatars.push_back(avatar);
    qInfo().noquote() << "sandbox hub: player" << player.uid << "sits at table" << _roomNo << "seat"
                      << avatar.seatNo;
    // The newcomer is already in _avatars, so this sends him his own avatar as well. He is left
    // out of the broadcast below, or he would get it twice.
    replicateTo(player.uid);
    toHumans("create", create("Avatar", avatar.props()), player.uid);
}

// Does nothing for a uid without a seat, so a repeated call is harmless.
void GameRoom::leave(int uid)
{
    const auto it = std::find_if(
        _avatars.begin(), _avatars.end(), [uid](const RoomAvatar& a) { return a.uid == uid; });
    if (it == _avatars.end())
        return;
    // Copied because erase invalidates the iterator, while the id and the bot flag are still
    // needed. With the avatar gone from the list, the broadcast below no longer reaches the
    // leaver.
    const RoomAvatar leaver = *it;
    _avatars.erase(it);
    if (QTimer* hold = _seatHolds.take(uid))
        hold->deleteLater();
    qInfo().noquote() << "sandbox hub: player" << uid << "leaves table" << _roomNo;

    toHumans("destroy", json::array({ leaver.id }));
    if (!leaver.bot) {
        // The leaver's world ends up without any entity of this table, the room last.
        for (const RoomAvatar& other : _avatars)
            toPlayer(uid, "destroy", json::array({ other.id }));
        toPlayer(uid, "destroy", json::array({ leaver.id }));
        toPlayer(uid, "destroy", json::array({ _id }));
    }
    if (!hasHumans()) {
        // Otherwise bots could still sit down at a table without humans.
        _botTimer.stop();
        if (onEmpty)
            onEmpty(*this);
    }
}

void GameRoom::ready(int uid)
{
    RoomAvatar* avatar = find(uid);
    // A second ready from the same player ends here and sends nothing.
    if (!avatar || avatar->bState == RoomAvatar::Ready)
        return;
    avatar->bState = RoomAvatar::Ready;
    modifyAvatar(*avatar, { { "b_state", avatar->bState } });
}

void GameRoom::setOnline(int uid, bool online)
{
    RoomAvatar* avatar = find(uid);
    if (!avatar)
        return;
    const int aState = online ? RoomAvatar::Online : RoomAvatar::Offline;
    if (avatar->aState != aState) {
        // Stored before replicateTo, so a returning player sees himself online in the table he
        // receives. He is left out of the message to the others for that reason.
        avatar->aState = aState;
        toHumans("modify", json::array({ avatar->id, { { "a_state", aState } } }), uid);
    }
    if (online) {
        if (QTimer* hold = _seatHolds.take(uid))
            hold->deleteLater();
        // Runs even if the state was already online, as a new connection knows nothing of the
        // table yet.
        replicateTo(uid);
    } else if (isWaiting()) {
        holdSeat(uid);
    }
}

void GameRoom::replicateTo(int uid)
{
    toPlayer(uid, "create", create(_spec.className(), props()));
    for (const RoomAvatar& a : _avatars)
        toPlayer(uid, "create", create("Avatar", a.props()));
}

json GameRoom::props() const
{
    // Practice tables and tables of type 1 send an empty prize list; the others send one entry for
    // place 1.
    json prize = json::array();
    if (!_spec.isPractice() && _spec.type != 1)
        prize.push_back({ { "no", 1 }, { "coin", static_cast<std::int32_t>(_spec.prize()) } });
    // The JSON library keeps integers and floating-point numbers apart, so 0.0 and 0 are different
    // types here and must not be swapped.
    json p = {
        { "id", _id },
        { "room_id", _roomNo },
        { "state", _state },
        { "t_size", _spec.tableSize },
        { "round", 0 },
        { "c_num", 0 },
        { "c_open", json::array() },
        { "joker", 0 },
        { "c_id", 0 },
        { "f_id", 0 },
        { "timer_cd", 0.0 },
        { "timer", 0.0 },
        { "timestamp", std::int64_t { 0 } },
        { "finish_id", 0 },
        { "f_cards", json::array() },
        { "comps", json::array() },
        { "type", _spec.type },
        { "mode", _spec.mode },
        { "e_fee", static_cast<std::int32_t>(_spec.entryFee) },
        { "prize", std::move(prize) },
        { "scores", json::array() },
    };
    // Types 1, 2 and 3 each add one property of their own; any other type adds none.
    switch (_spec.type) {
    case 1:
        p["multi"] = _spec.pointValue;
        break;
    case 2:
        p["s_top"] = _spec.scoreTop;
        break;
    case 3:
        p["r_top"] = _spec.roundTop;
        break;
    }
    return p;
}

// With six seats and humans on 0 and 2, four passes put bots on 1, 3, 4 and 5.
void GameRoom::fillWithBots()
{
    if (!isWaiting())
        return;
    while (hasFreeSeat()) {
        // Rebuilt on each pass, so it also names the bot seated a moment ago.
        std::vector<int> taken;
        for (const RoomAvatar& a : _avatars)
            taken.push_back(a.uid);
        const BotRoster::Bot bot = _bots.pick(taken);
        RoomAvatar avatar;
        avatar.id = _newId();
        avatar.uid = bot.uid;
        avatar.bot = true;
        avatar.name = bot.name;
        avatar.img = Accounts::absoluteUrl(bot.picture, _origin);
        avatar.gender = bot.gender;
        avatar.level = _bots.level();
        avatar.coin = _bots.balance();
        avatar.seatNo = lowestFreeSeat();
        // Bots are ready as soon as they sit down.
        avatar.bState = RoomAvatar::Ready;
        _avatars.push_back(avatar);
        toHumans("create", create("Avatar", avatar.props()));
    }
}

// Seats 0, 1 and 3 taken give 2. There is no upper limit: a full table gives tableSize, so callers
// check hasFreeSeat() first.
int GameRoom::lowestFreeSeat() const
{
    int seat = 0;
    while (std::any_of(
        _avatars.begin(), _avatars.end(), [seat](const RoomAvatar& a) { return a.seatNo == seat; }))
        ++seat;
    return seat;
}

void GameRoom::holdSeat(int uid)
{
    // A repeated offline report keeps the first timer running and does not lengthen the hold.
    if (_seatHolds.contains(uid))
        return;
    // The room is the timer's parent, so a pending hold is destroyed with the table.
    auto* hold = new QTimer(this);
    hold->setSingleShot(true);
    connect(hold, &QTimer::timeout, this, [this, uid] { leave(uid); });
    _seatHolds.insert(uid, hold);
    hold->start(_timing.seatHold);
}

void GameRoom::toPlayer(int uid, const std::string& method, json arguments)
{
    _output.send(uid, method, std::move(arguments));
}

// The default except of 0 leaves nobody out as long as no human has uid 0. send must not lead
// straight back into join or leave, which would change _avatars during the loop.
void GameRoom::toHumans(const std::string& method, const json& arguments, int except)
{
    for (const RoomAvatar& a : _avatars)
        if (!a.bot && a.uid != except)
            _output.send(a.uid, method, arguments);
}

void GameRoom::modifyAvatar(const RoomAvatar& avatar, json props)
{
    toHumans("modify", json::array({ avatar.id, std::move(props) }));
}
