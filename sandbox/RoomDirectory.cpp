#include "sandbox/RoomDirectory.h"

#include <QDebug>
#include <algorithm>

RoomDirectory::RoomDirectory(RoomOutput& output, const GameRoom::Timing& timing, std::uint32_t seed)
    : _output(output)
    , _timing(timing)
    , _bots(seed)
{
}

RoomDirectory::~RoomDirectory() = default;

GameRoom* RoomDirectory::roomOf(int uid) const
{
    for (const auto& room : _rooms)
        if (room->avatarOf(uid))
            return room.get();
    return nullptr;
}

GameRoom& RoomDirectory::seat(
    const RoomSpec& spec, const GameRoom::Player& player, const QString& origin)
{
    for (const auto& room : _rooms) {
        if (room->isWaiting() && room->hasFreeSeat() && room->spec().type == spec.type
            && room->spec().mode == spec.mode) {
            room->join(player);
            return *room;
        }
    }
    const int id = _nextEntityId++;
    auto room = std::make_unique<GameRoom>(id, _nextRoomNo++, spec, origin, _timing, _output, _bots,
        [this] { return _nextEntityId++; });
    room->onEmpty = [this](GameRoom& r) { dispose(r); };
    qInfo().noquote() << "sandbox hub: table" << room->roomNo() << "opens, type" << spec.type
                      << "mode" << spec.mode;
    GameRoom& added = *_rooms.emplace_back(std::move(room));
    added.join(player);
    return added;
}

void RoomDirectory::playerOnline(int uid, bool online)
{
    if (GameRoom* room = roomOf(uid))
        room->setOnline(uid, online);
}

void RoomDirectory::dispose(GameRoom& room)
{
    const auto it = std::find_if(
        _rooms.begin(), _rooms.end(), [&room](const auto& r) { return r.get() == &room; });
    if (it == _rooms.end())
        return;
    qInfo().noquote() << "sandbox hub: table" << room.roomNo() << "closes";
    // The room may still be on the call stack (its last player just left).
    it->release()->deleteLater();
    _rooms.erase(it);
}
