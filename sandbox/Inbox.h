#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

class Clock;
class Database;
class Ledger;

// Inbox messages per account (MessageModel). New accounts get a copy of the message templates.
// A notice leaves the list once read; a reward message once its reward is collected, which
// credits the bonus balance exactly once.
class Inbox {
public:
    static constexpr int RewardType = 1;

    Inbox(Database& db, Clock& clock, Ledger& ledger);

    void deliverWelcome(int uid);
    nlohmann::json list(int uid);

    struct Opened {
        int type = 0;
        std::int64_t reward = 0; // paise credited, 0 for a notice
    };
    // Marks a notice read or collects a reward; refuses an unknown or finished message.
    Opened open(int uid, const std::string& messageId);

private:
    Database& _db;
    Clock& _clock;
    Ledger& _ledger;
};
