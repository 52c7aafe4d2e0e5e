#pragma once

#include "sandbox/game/TableWallet.h"

#include <cstdint>
#include <string>
#include <unordered_map>

class Accounts;
class Ledger;

// The money of the cash tables. Players stake their deposit first, then their winnings; every
// stake and every payment is one ledger entry with the deal as its source. A returned stake goes
// back to the deposit it came from and only what a player wins is added to his winnings, so a
// game never turns deposited money into withdrawable money. Bots play on the house's money:
// they never run short, nothing of theirs is written to the ledger, and the house's tally of
// what bots won and lost is kept here. A player's stake stays open in the ledger until it is
// settled, so that a sandbox stopped in the middle of a game refunds it when it starts again.
class LedgerWallet : public TableWallet {
public:
    LedgerWallet(Accounts& accounts, Ledger& ledger);

    std::int64_t balance(int uid, bool bot) override;
    bool canCover(int uid, bool bot, std::int64_t amount) override;
    bool debit(
        int uid, bool bot, std::int64_t amount, int reason, const std::string& gameId) override;
    void credit(
        int uid, bool bot, std::int64_t amount, int reason, const std::string& gameId) override;
    void forfeit(int uid, bool bot, const std::string& gameId) override;

    // What bots won (+) or lost (-) for the house so far, in paise.
    std::int64_t houseBotNet() const { return _houseBotNet; }

private:
    std::int64_t& botBalance(int uid);

    Accounts& _accounts;
    Ledger& _ledger;
    // The deposit part of each player's open stake: a player stakes at one table at a time.
    struct Stake {
        std::string gameId;
        std::string entryId;
    };
    std::unordered_map<int, std::int64_t> _stakedDeposit;
    // Each player's latest stake, which the payout of the same game is added to.
    std::unordered_map<int, Stake> _stakes;
    std::unordered_map<int, std::int64_t> _botBalances;
    std::int64_t _houseBotNet = 0;
};
