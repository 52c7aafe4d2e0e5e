#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class Clock;
class Database;

// One-time PINs. There is no SMS here: every PIN carries the configured code and is written to
// the sandbox log with its number. A PIN is bound to its number and purpose (and player, for
// KYC), lives ten minutes, allows five wrong tries and is used once, together with what it
// proves: a request refused after the check leaves it usable.
class Pins {
public:
    enum class Purpose { Account, Kyc };

    static constexpr std::int64_t Lifetime = 600;
    static constexpr std::int64_t CoolDown = 30;
    static constexpr int MaxAttempts = 5;

    // `perMinute`: PINs sent in any minute, all numbers together.
    Pins(Database& db, Clock& clock, std::string code, int perMinute);

    // Returns the new PIN's id; refuses (TooMany) within the cool-down of the number's last
    // one, and beyond the PINs allowed per minute. A refusal stores nothing.
    std::string send(const std::string& mobileNo, Purpose purpose, std::optional<int> uid = {});
    // Checks `code` against PIN `pinId` and returns its mobile number, or throws a refusal; a
    // wrong code counts against the PIN's tries at once. The PIN is not used yet.
    std::string check(const std::string& pinId, const std::string& code, Purpose purpose,
        std::optional<int> uid = {});
    // Uses checked PIN `pinId` and runs `action` in one transaction: both happen or neither.
    // Refuses a PIN that was used or ran out meanwhile.
    void use(const std::string& pinId, const std::function<void()>& action);

private:
    Database& _db;
    Clock& _clock;
    std::string _code;
    int _perMinute;
};
