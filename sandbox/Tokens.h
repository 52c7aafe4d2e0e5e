#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Clock;
class Database;

// Access tokens: random secrets handed to the player, kept only as digests. A refresh replaces
// the presented token with a new one; a password reset ends every session of the account.
class Tokens {
public:
    static constexpr std::int64_t Lifetime = 30LL * 86400;

    Tokens(Database& db, Clock& clock);

    std::string issue(int uid);
    // The player a live token belongs to.
    std::optional<int> resolve(const std::string& token);
    // Invalidates `token` and issues a new one for the same player; none when it is not live.
    std::optional<std::pair<int, std::string>> refresh(const std::string& token);
    void revokeAll(int uid);

private:
    Database& _db;
    Clock& _clock;
};
