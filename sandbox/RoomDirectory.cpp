#include "sandbox/RoomDirectory.h"

#include "sandbox/BotRoster.h"
#include "sandbox/game/TableOutbox.h"

#include <QDateTime>
#include <QDebug>
#include <cmath>

// One table with what connects it to the hub: its outbox (messages go to the hub, releases
// also clear the directory's seat map) and its bots.
struct RoomDirectory::Table : TableOutbox {
    explicit Table(RoomDirectory& directory)
        : directory(directory)
    {
    }

    void deliver(int uid, const HubMessage& message) override
    {
        directory._hub.deliver(uid, message);
    }
    void released(int uid) override
    {
        directory.onReleased(uid, *this);
        directory._hub.released(uid);
    }

    RoomDirectory& directory;
    RoomSpec roomSpec;
    bool botsOnly = false;
    std::unique_ptr<BotRoster> bots;
    std::unique_ptr<TableEngine> engine;
    double startedAt = 0; // the directory's clock when the table's clock was at 0
    double dueAt = -1; // the directory's clock at the table's next own event (its queue entry)
    int depth = 0; // steps of this table running (a delivery may call back into it)
};

namespace {

TableConfig configOf(const RoomSpec& roomSpec, int roomNo)
{
    TableConfig config;
    config.roomId = roomNo;
    config.type = roomSpec.type;
    config.mode = roomSpec.mode;
    config.entryFee = roomSpec.entryFee;
    config.serviceFee = roomSpec.serviceFee;
    config.tableSize = roomSpec.tableSize;
    config.pointValue = roomSpec.pointValue;
    config.scoreTop = roomSpec.scoreTop;
    config.roundTop = roomSpec.roundTop;
    return config;
}

bool takesPlayers(const TableEngine& engine, const RoomSpec& roomSpec)
{
    const TableContext& t = engine.state();
    const int state = t.room.state;
    return !t.closed && t.config.type == roomSpec.type && t.config.mode == roomSpec.mode
        && (state == TableRoom::Waiting || state == TableRoom::CountDown) && !t.seriesStarted()
        && static_cast<int>(t.seats.size()) < t.config.tableSize;
}

} // namespace

RoomDirectory::RoomDirectory(
    TableOutbox& hub, TableWallet& wallet, const TableSettings& settings, QObject* parent)
    : QObject(parent)
    , _hub(hub)
    , _wallet(wallet)
    , _settings(settings)
{
    _clock.start();
    _wake.setSingleShot(true);
    _wake.setTimerType(Qt::PreciseTimer);
    connect(&_wake, &QTimer::timeout, this, &RoomDirectory::onWake);
}

RoomDirectory::~RoomDirectory() = default;

double RoomDirectory::clock() const
{
    return static_cast<double>(_clock.nsecsElapsed()) / 1e9;
}

const TableEngine* RoomDirectory::tableOf(int uid) const
{
    const auto found = _tableOf.find(uid);
    return found == _tableOf.end() ? nullptr : found->second->engine.get();
}

RoomDirectory::Table& RoomDirectory::open(
    const RoomSpec& roomSpec, const QString& origin, bool botsOnly)
{
    const int roomNo = _nextRoomNo++;
    auto table = std::make_unique<Table>(*this);
    table->roomSpec = roomSpec;
    table->botsOnly = botsOnly;
    // Every table deals differently, and a seeded sandbox replays them all.
    const std::uint64_t seed = _settings.seed * 1000003u + static_cast<std::uint64_t>(roomNo);
    table->bots = std::make_unique<BotRoster>(static_cast<std::uint32_t>(seed), origin);
    TableSettings settings = _settings;
    settings.seed = seed;
    settings.startUnixMs = QDateTime::currentMSecsSinceEpoch();
    settings.keepBotOnly = botsOnly;
    TableServices services;
    services.outbox = table.get();
    services.wallet = &_wallet;
    services.bots = table->bots.get();
    services.newEntityId = [this] { return _nextEntityId++; };
    table->engine = std::make_unique<TableEngine>(configOf(roomSpec, roomNo), settings, services);
    table->startedAt = clock();
    qInfo().noquote() << "sandbox hub: table" << roomNo << "opens, type" << roomSpec.type << "mode"
                      << roomSpec.mode;
    return *_tables.emplace(table->engine->roomEntityId(), std::move(table)).first->second;
}

TableReply RoomDirectory::seat(
    const RoomSpec& roomSpec, const TablePlayer& player, const QString& origin)
{
    Table* table = nullptr;
    for (const auto& [id, candidate] : _tables) {
        if (!candidate->botsOnly && takesPlayers(*candidate->engine, roomSpec)
            && (!table || id < table->engine->roomEntityId()))
            table = candidate.get();
    }
    if (!table)
        table = &open(roomSpec, origin, false);
    TableReply reply;
    // The mapping is made before the join's messages go out, so that a call back during them
    // finds the player's table.
    _tableOf[player.uid] = table;
    run(*table, [&](TableEngine& engine) { reply = engine.join(player); });
    if (!reply.ok) {
        const auto found = _tableOf.find(player.uid);
        if (found != _tableOf.end() && found->second == table)
            _tableOf.erase(found);
    }
    return reply;
}

TableReply RoomDirectory::forward(int uid, const std::function<TableReply(TableEngine&)>& request)
{
    const auto found = _tableOf.find(uid);
    if (found == _tableOf.end())
        return TableReply::refused("you are not seated at a table");
    TableReply reply;
    run(*found->second, [&](TableEngine& engine) { reply = request(engine); });
    return reply;
}

void RoomDirectory::playerOnline(int uid, bool online)
{
    const auto found = _tableOf.find(uid);
    if (found == _tableOf.end())
        return;
    run(*found->second, [uid, online](TableEngine& engine) {
        if (online)
            engine.reconnect(uid);
        else
            engine.disconnect(uid);
    });
}

int RoomDirectory::openBotTable(const RoomSpec& roomSpec, const QString& origin)
{
    Table& table = open(roomSpec, origin, true);
    const int id = table.engine->roomEntityId();
    run(table, [&roomSpec](TableEngine& engine) {
        for (int i = 0; i < roomSpec.tableSize; ++i)
            engine.addBot();
    });
    return id;
}

void RoomDirectory::catchUp(Table& table)
{
    const double behind = clock() - table.startedAt - table.engine->state().now;
    if (behind > 0)
        table.engine->advance(behind);
}

void RoomDirectory::run(Table& table, const std::function<void(TableEngine&)>& step)
{
    // A step that a delivery started inside another step of the same table runs at the
    // table's current moment; only the outermost one moves the clock.
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    };
    {
        const Depth running { ++table.depth };
        if (table.depth == 1)
            catchUp(table);
        step(*table.engine);
        if (table.depth > 1)
            return;
    }
    const TableContext& state = table.engine->state();
    if (!state.closed && (table.botsOnly || !state.seats.empty())) {
        arm(table);
        return;
    }
    qInfo().noquote() << "sandbox hub: table" << state.room.room_id << "closes";
    for (auto it = _tableOf.begin(); it != _tableOf.end();)
        it = it->second == &table ? _tableOf.erase(it) : std::next(it);
    disarm(table);
    _tables.erase(table.engine->roomEntityId());
}

void RoomDirectory::arm(Table& table)
{
    disarm(table);
    const double next = table.engine->secondsToNextEvent();
    if (next < 0)
        return;
    table.dueAt = table.startedAt + table.engine->state().now + next;
    _due.emplace(table.dueAt, table.engine->roomEntityId());
    wakeForNext();
}

void RoomDirectory::disarm(Table& table)
{
    if (table.dueAt < 0)
        return;
    _due.erase({ table.dueAt, table.engine->roomEntityId() });
    table.dueAt = -1;
    wakeForNext();
}

void RoomDirectory::onWake()
{
    _wakeAt = -1;
    _waking = true;
    // An event that a running one makes due at once runs in the same wake.
    while (!_due.empty() && _due.begin()->first <= clock()) {
        const auto [dueAt, id] = *_due.begin();
        _due.erase(_due.begin());
        // Each table has one entry at most, and a closing table takes its entry with it.
        onDue(*_tables.at(id), dueAt);
    }
    _waking = false;
    wakeForNext();
}

void RoomDirectory::wakeForNext()
{
    if (_waking)
        return; // the running wake sets the timer when it ends
    if (_due.empty()) {
        _wake.stop();
        _wakeAt = -1;
        return;
    }
    // Re-arming the one timer only when the first event changes keeps a table's own re-arming
    // cheap.
    const double first = _due.begin()->first;
    if (first == _wakeAt)
        return;
    _wakeAt = first;
    _wake.start(static_cast<int>(std::ceil(std::max(0.0, first - clock()) * 1000)));
}

void RoomDirectory::onDue(Table& table, double due)
{
    table.dueAt = -1; // its queue entry is taken
    run(table, [](TableEngine&) {});
    const double lateMs = (clock() - due) * 1000;
    ++_lateness.events;
    _lateness.totalMs += std::max(0.0, lateMs);
    _lateness.maxMs = std::max(_lateness.maxMs, lateMs);
    if (lateMs > 50)
        ++_lateness.over50ms;
}

void RoomDirectory::onReleased(int uid, const Table& table)
{
    const auto found = _tableOf.find(uid);
    if (found != _tableOf.end() && found->second == &table)
        _tableOf.erase(found);
}
