#pragma once

#include <cstdint>
#include <string>

class Accounts;
class Clock;
class Database;
class GameConfigStore;
class HttpRouter;

// The invoice document of a player's deposits, behind a link with a random token that is
// valid for a day ("/invoice/<token>").
class InvoicePage {
public:
    static constexpr std::int64_t Lifetime = 86400;

    InvoicePage(Database& db, Clock& clock, Accounts& accounts, const GameConfigStore& config);

    // The path of a new invoice link for the player.
    std::string create(int uid);
    void install(HttpRouter& router);

private:
    Database& _db;
    Clock& _clock;
    Accounts& _accounts;
    const GameConfigStore& _config;
};
