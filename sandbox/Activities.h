#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

class Clock;
class Database;
class GameConfigStore;
class Ledger;

// The seven-day daily bonus (activity 1002). One claim per India day pays the next day's coins
// to the bonus balance; after the seventh claim the cycle is complete and a new one starts on
// a later day.
class Activities {
public:
    static constexpr int DailyBonus = 1002;

    Activities(Database& db, Clock& clock, Ledger& ledger, const GameConfigStore& config);

    // The player's activity list (DailyActivity records).
    nlohmann::json list(int uid);
    // Claims today's coins; returns {activityId, coin, record}. Refuses a second claim today.
    nlohmann::json collect(int uid, int activityId);

private:
    struct Record {
        bool present = false;
        int count = 0;
        std::int64_t ts = 0;
    };
    // The record as the player sees it now: none before the first claim and once a completed
    // cycle has been left behind by a new day.
    Record current(int uid);

    Database& _db;
    Clock& _clock;
    Ledger& _ledger;
    const GameConfigStore& _config;
};
