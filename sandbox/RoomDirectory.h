#pragma once

#include "sandbox/RoomSpec.h"
#include "sandbox/game/TableEngine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

class TableOutbox;
class TableWallet;

// Every table of the game server. A player is seated at a waiting table of the kind he asks
// for that still has a free seat, else at a new one. Each table's clock follows the wall clock:
// before a player's request reaches it, and at the moment of its next own event (a timer armed
// from `secondsToNextEvent`), it is advanced to now. One timer serves every table: the tables'
// next events wait in one queue ordered by when they are due, and the timer is set for the
// first of them. Rooms and avatars take their entity ids
// from one counter, as the client keeps all entities in one table; room numbers count apart.
// Main thread only.
class RoomDirectory : public QObject {
    Q_OBJECT
public:
    // How late the tables' own events ran: from when an event was due to when its messages
    // had been handed to the connections.
    struct Lateness {
        std::uint64_t events = 0;
        std::uint64_t over50ms = 0;
        double maxMs = 0;
        double totalMs = 0;
    };

    // `settings` is the template of every table; each gets its own seed from it.
    RoomDirectory(TableOutbox& hub, TableWallet& wallet, const TableSettings& settings,
        QObject* parent = nullptr);
    ~RoomDirectory() override;

    bool isSeated(int uid) const { return _tableOf.count(uid) > 0; }
    // Seats the player at a table of `roomSpec`; refused when the table will not have him.
    TableReply seat(const RoomSpec& roomSpec, const TablePlayer& player, const QString& origin);
    // Runs a request of a seated player at his table, its clock brought to now first.
    TableReply forward(int uid, const std::function<TableReply(TableEngine&)>& request);
    // A player's connection came (he gets his table again) or went.
    void playerOnline(int uid, bool online);

    // A table of bots only that plays on by itself (load tests); returns its room entity id.
    int openBotTable(const RoomSpec& roomSpec, const QString& origin);

    std::size_t size() const { return _tables.size(); }
    // The table `uid` is seated at, if any (tests and diagnostics).
    const TableEngine* tableOf(int uid) const;
    const Lateness& lateness() const { return _lateness; }
    void resetLateness() { _lateness = {}; }

private:
    struct Table;

    Table& open(const RoomSpec& roomSpec, const QString& origin, bool botsOnly);
    // Runs `step` on the table with its clock at now, then re-arms its timer; a table that has
    // closed is disposed of once no step of it is running.
    void run(Table& table, const std::function<void(TableEngine&)>& step);
    void catchUp(Table& table);
    void arm(Table& table);
    void disarm(Table& table);
    // Runs every table event that is due, then sets the timer for the next one.
    void onWake();
    void wakeForNext();
    void onDue(Table& table, double due);
    void onReleased(int uid, const Table& table);
    double clock() const;

    TableOutbox& _hub;
    TableWallet& _wallet;
    TableSettings _settings;
    QElapsedTimer _clock;
    QTimer _wake;
    double _wakeAt = -1; // the first event's due time the timer is set for
    bool _waking = false;
    std::set<std::pair<double, int>> _due; // (the directory's clock when due, room entity id)
    std::unordered_map<int, std::unique_ptr<Table>> _tables; // by room entity id
    std::unordered_map<int, Table*> _tableOf; // by uid of a seated player
    Lateness _lateness;
    int _nextEntityId = 1;
    int _nextRoomNo = 1001;
};
