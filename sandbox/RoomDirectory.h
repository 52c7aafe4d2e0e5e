#pragma once

#include "sandbox/BotRoster.h"
#include "sandbox/GameRoom.h"

#include <cstdint>
#include <memory>
#include <vector>

class RoomOutput;

// Every table of the game server. A player is seated at a waiting table of the kind he asks
// for that still has a free seat, else at a new one. Rooms and avatars take their entity ids
// from one counter, as the client keeps all entities in one table; room numbers count apart.
class RoomDirectory {
public:
    RoomDirectory(RoomOutput& output, const GameRoom::Timing& timing, std::uint32_t seed);
    ~RoomDirectory();

    // The table `uid` is seated at, if any.
    GameRoom* roomOf(int uid) const;
    GameRoom& seat(const RoomSpec& spec, const GameRoom::Player& player, const QString& origin);
    // A player's connection came (he gets his table again) or went.
    void playerOnline(int uid, bool online);

    std::size_t size() const { return _rooms.size(); }

private:
    void dispose(GameRoom& room);

    RoomOutput& _output;
    GameRoom::Timing _timing;
    BotRoster _bots;
    std::vector<std::unique_ptr<GameRoom>> _rooms;
    int _nextEntityId = 1;
    int _nextRoomNo = 1001;
};
