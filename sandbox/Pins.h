#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Clock;
class Database;

// One-time PINs. There is no SMS here: every PIN carries the configured code and is written to
// the sandbox log with its number. A PIN is bound to its number and purpose (and player, for
// KYC), lives ten minutes, allows five wrong tries and is used once.
class Pins {
public:
    enum class Purpose { Account, Kyc };

    static constexpr std::int64_t Lifetime = 600;
    static constexpr std::int64_t CoolDown = 30;
    static constexpr int MaxAttempts = 5;

    Pins(Database& db, Clock& clock, std::string code);

    // Returns the new PIN's id; refuses (TooMany) within the cool-down of the last one.
    std::string send(const std::string& mobileNo, Purpose purpose, std::optional<int> uid = {});
    // Checks `code` against PIN `pinId`; returns its mobile number, or throws a refusal.
    std::string verify(const std::string& pinId, const std::string& code, Purpose purpose,
        std::optional<int> uid = {});

private:
    Database& _db;
    Clock& _clock;
    std::string _code;
};
