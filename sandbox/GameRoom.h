#pragma once

#include "sandbox/RoomAvatar.h"
#include "sandbox/RoomSpec.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class BotRoster;
class RoomOutput;

// One table of the game server: the room entity, its seats and avatars, and the replication
// of both to the human players seated there. A new table waits for players (state 0); after
// the bot wait, bots take the seats still free. Dealing and play grow from here: the room
// properties and avatars are the state the table replicates.
class GameRoom : public QObject {
    Q_OBJECT
public:
    // Room states
    static constexpr int Waiting = 0;

    struct Timing {
        std::chrono::milliseconds botWait { 3000 };
        std::chrono::milliseconds seatHold { 30000 };
    };
    // A human taking a seat, from his profile.
    struct Player {
        int uid = 0;
        std::string name;
        std::string img;
        int gender = 0;
        int level = 0;
        std::int32_t coin = 0;
    };
    using IdSource = std::function<int()>;

    GameRoom(int id, int roomNo, const RoomSpec& spec, const QString& origin, const Timing& timing,
        RoomOutput& output, BotRoster& bots, IdSource newId, QObject* parent = nullptr);

    int id() const { return _id; }
    int roomNo() const { return _roomNo; }
    const RoomSpec& spec() const { return _spec; }
    int state() const { return _state; }
    bool isWaiting() const { return _state == Waiting; }
    bool hasFreeSeat() const { return static_cast<int>(_avatars.size()) < _spec.tableSize; }
    bool hasHumans() const;
    const std::vector<RoomAvatar>& avatars() const { return _avatars; }
    const RoomAvatar* avatarOf(int uid) const;

    // Seats the player at the lowest free seat: he receives the room and every avatar, the
    // others his avatar. The caller checks hasFreeSeat().
    void join(const Player& player);
    // Takes the player off the table: the others see his avatar destroyed; he sees every
    // avatar and then the room destroyed. The last human to leave ends the table (onEmpty).
    void leave(int uid);
    void ready(int uid);
    // A seated player's connection came or went. Back online he receives the whole table
    // again; gone from a waiting table, he keeps his seat for the seat hold only.
    void setOnline(int uid, bool online);
    // The room's "create" then each avatar's, to `uid`.
    void replicateTo(int uid);

    // The room entity's "create" properties, each in its wire type.
    nlohmann::json props() const;

    // Called when no human is left; the owner then disposes of the room (not synchronously).
    std::function<void(GameRoom&)> onEmpty;

private:
    RoomAvatar* find(int uid);
    int lowestFreeSeat() const;
    void fillWithBots();
    void holdSeat(int uid);
    void toPlayer(int uid, const std::string& method, nlohmann::json arguments);
    // To every human at the table except `except`.
    void toHumans(const std::string& method, const nlohmann::json& arguments, int except = 0);
    void modifyAvatar(const RoomAvatar& avatar, nlohmann::json props);

    int _id;
    int _roomNo;
    RoomSpec _spec;
    QString _origin;
    Timing _timing;
    RoomOutput& _output;
    BotRoster& _bots;
    IdSource _newId;
    int _state = Waiting;
    std::vector<RoomAvatar> _avatars;
    QTimer _botTimer;
    QHash<int, QTimer*> _seatHolds; // by uid
};
