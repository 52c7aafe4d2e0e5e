/*
 * Runs the daily bonus from one stored row per player, holding the position in the cycle and the
 * time of the last claim. Both the list and the claim read that row through `current`, which
 * decides whether it still counts. A claim then stores the next position and books the coins in
 * the same transaction.
 */
#include "sandbox/Activities.h"

#include "sandbox/ApiError.h"
#include "sandbox/Clock.h"
#include "sandbox/Database.h"
#include "sandbox/DbTransaction.h"
#include "sandbox/GameConfigStore.h"
#include "sandbox/Ledger.h"

#include <SQLiteCpp/Statement.h>

Activities::Activities(Database& db, Clock& clock, Ledger& ledger, const GameConfigStore& config)
    : _db(db)
    , _clock(clock)
    , _ledger(ledger)
    , _config(config)
{
}

Activities::Record Activities::current(int uid)
{
    SQLite::Statement q(
        _db.sql(), "SELECT count, ts FROM activity_records WHERE uid = ? AND activity_id = ?");
    q.bind(1, uid);
    q.bind(2, DailyBonus);
    Record r;
    if (!q.executeStep())
        return r;
    r.count = q.getColumn(0).getInt();
    r.ts = q.getColumn(1).getInt64();
    const bool claimedToday = Clock::indiaDay(r.ts) == Clock::indiaDay(_clock.now());
    // A count of 0 means the last claim closed the cycle. It stays visible for the rest of that
    // day, so the bonus shows as done, and is dropped the next day so that a new cycle starts.
    r.present = !(r.count == 0 && !claimedToday);
    return r;
}

nlohmann::json Activities::list(int uid)
{
    const Record r = current(uid);
    nlohmann::json days = nlohmann::json::array();
    int day = 1;
    for (const auto& coin : _config.dailyBonusCoins())
        days.push_back({ { "day", day++ }, { "coin", coin } });
    const bool claimedToday = r.present && Clock::indiaDay(r.ts) == Clock::indiaDay(_clock.now());
    nlohmann::json daily = {
        { "id", DailyBonus },
        { "status", 1 },
        { "done", claimedToday },
        { "data", days },
        { "record", r.present ? nlohmann::json { { "count", r.count }, { "ts", r.ts } } : nullptr },
    };
    return nlohmann::json::array({ daily });
}

nlohmann::json Activities::collect(int uid, int activityId)
{
    if (activityId != DailyBonus)
        throw ApiError(ApiError::Kind::NotFound, "Unknown activity");
    // Opened before the record is read, so the check for an earlier claim and the write that
    // follows belong together.
    DbTransaction tx(_db.sql());
    const Record r = current(uid);
    const std::int64_t now = _clock.now();
    if (r.present && Clock::indiaDay(r.ts) == Clock::indiaDay(now))
        throw ApiError(ApiError::Kind::Conflict,
            "Today's bonus has already been collected. Come back tomorrow!");
    // The count is also the index of the next reward. Skipped days do not reset it: after three
    // claims the fourth reward is paid, however late.
    const int index = r.present ? r.count : 0;
    const std::int64_t coin = _config.dailyBonusCoins().at(index).get<std::int64_t>();
    const int days = static_cast<int>(_config.dailyBonusCoins().size());
    // Wraps to 0 after the last reward: with seven days, index 6 stores (6 + 1) % 7 = 0.
    const int count = (index + 1) % days;
    SQLite::Statement q(_db.sql(),
        "INSERT OR REPLACE INTO activity_records (uid, activity_id, count, ts) VALUES (?, ?, ?, "
        "?)");
    q.bind(1, uid);
    q.bind(2, DailyBonus);
    q.bind(3, count);
    q.bind(4, now);
    q.exec();
    Ledger::Entry e;
    e.uid = uid;
    e.reason = Ledger::DailyBonus;
    e.bonus = coin;
    e.sourceId = std::to_string(DailyBonus);
    _ledger.record(e, true);
    tx.commit();
    return { { "activityId", DailyBonus }, { "coin", coin },
        { "record", { { "count", count }, { "ts", now } } } };
}
