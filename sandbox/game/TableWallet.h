#pragma once

#include <cstdint>
#include <string>

// The money behind a cash table (paise); the hub connects it to the ledger with the reason of
// the game (101 Points, 102 Pool, 103 Deals). Bots come with `bot` set: what backs their stakes
// is the wallet's choice. Practice tables never call it.
class TableWallet {
public:
    virtual ~TableWallet() = default;

    // The balance a player can stake (shown as the avatar's `coin`).
    virtual std::int64_t balance(int uid, bool bot) = 0;
    virtual bool canCover(int uid, bool bot, std::int64_t amount) = 0;
    // Takes a stake; false, and nothing taken, when the balance does not cover it.
    virtual bool debit(
        int uid, bool bot, std::int64_t amount, int reason, const std::string& gameId)
        = 0;
    // Pays back a stake or pays winnings: the player's stake is settled.
    virtual void credit(
        int uid, bool bot, std::int64_t amount, int reason, const std::string& gameId)
        = 0;
    // The player's stake is settled with nothing to pay back (he lost all of it).
    virtual void forfeit(int uid, bool bot, const std::string& gameId)
    {
        (void)uid;
        (void)bot;
        (void)gameId;
    }
};
