/*
 * Queues the table's outgoing messages and hands them to the outbox in the order they were queued.
 * The table's parts add messages while they change the state, and nothing goes out before flush. A
 * queue entry without a message stands for a player's release, which thereby keeps its place
 * behind his destroy messages.
 */
#include "sandbox/game/TableMessenger.h"

#include "sandbox/game/TableContext.h"
#include "sandbox/game/TableOutbox.h"

using nlohmann::json;

namespace {

const char* const AVATAR_CLASS = "Avatar";

} // namespace

void TableMessenger::toSeat(const TableSeat& seat, HubMessage message)
{
    // A message to an offline player is dropped, not kept for later; snapshot gives him the
    // current state when he is back.
    if (!seat.bot && seat.online)
        _pending.push_back({ seat.uid, std::move(message) });
}

void TableMessenger::toUid(int uid, HubMessage message)
{
    // No seat is looked up, so this also reaches a uid that has none.
    _pending.push_back({ uid, std::move(message) });
}

void TableMessenger::toAll(const HubMessage& message, const TableSeat* except)
{
    for (const TableSeat& seat : _table.seats) {
        if (seat.receivesMessages() && &seat != except)
            _pending.push_back({ seat.uid, message });
    }
}

void TableMessenger::roomModify(json props)
{
    toAll(HubMessage::modify(_table.room.id, std::move(props)));
}

void TableMessenger::roomTrigger(const std::string& name, json args)
{
    toAll(HubMessage::trigger(_table.room.id, name, std::move(args)));
}

void TableMessenger::seatModify(const TableSeat& seat, json props, const TableSeat* except)
{
    toAll(HubMessage::modify(seat.id, std::move(props)), except);
}

void TableMessenger::seatTrigger(const TableSeat& seat, const std::string& name, json args)
{
    if (seat.receivesMessages())
        toSeat(seat, HubMessage::trigger(seat.id, name, std::move(args)));
}

void TableMessenger::coin(const TableSeat& seat)
{
    if (seat.receivesMessages())
        toSeat(seat, HubMessage::modify(seat.id, { { "coin", seat.coin } }));
}

HubMessage TableMessenger::roomCreate() const
{
    return HubMessage::create(
        _table.config.roomClass(), _table.room.props(_table.deck, _table.timerCd()));
}

void TableMessenger::snapshot(const TableSeat& seat)
{
    // The room goes first, then the avatars in seat order. Only the player's own avatar is built
    // with the flag true, which adds his hand.
    toSeat(seat, roomCreate());
    for (const TableSeat& other : _table.seats)
        toSeat(seat, HubMessage::create(AVATAR_CLASS, other.props(other.id == seat.id)));
}

void TableMessenger::introduce(const TableSeat& seat)
{
    for (const TableSeat& other : _table.seats) {
        if (other.id != seat.id && other.receivesMessages())
            toSeat(other, HubMessage::create(AVATAR_CLASS, seat.props(false)));
    }
}

void TableMessenger::farewell(const TableSeat& seat)
{
    // Undoes a snapshot from the inside out: the other avatars, his own, then the room.
    for (const TableSeat& other : _table.seats) {
        if (other.id != seat.id)
            toSeat(seat, HubMessage::destroy(other.id));
    }
    toSeat(seat, HubMessage::destroy(seat.id));
    toSeat(seat, HubMessage::destroy(_table.room.id));
    // Queued directly rather than through toSeat, which would skip an offline player; his release
    // must still reach the hub.
    if (!seat.bot)
        _pending.push_back({ seat.uid, std::nullopt });
}

void TableMessenger::vanish(const TableSeat& seat)
{
    for (const TableSeat& other : _table.seats) {
        if (other.id != seat.id && other.receivesMessages())
            toSeat(other, HubMessage::destroy(seat.id));
    }
}

void TableMessenger::flush()
{
    // A delivery may call back into the table, which queues more and flushes again: the
    // outer loop delivers those too, after what was queued before them.
    if (_flushing || !_table.services.outbox)
        return;
    _flushing = true;
    // The size is read again each round, because a callback can append while its own nested flush
    // returns at once.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        // A copy, not a reference: a callback that queues a message can make the vector
        // reallocate.
        const Pending item = _pending[i];
        if (item.message)
            _table.services.outbox->deliver(item.uid, *item.message);
        else
            _table.services.outbox->released(item.uid);
    }
    _pending.clear();
    _flushing = false;
}
