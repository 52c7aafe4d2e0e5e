#pragma once

#include "sandbox/HouseAccounts.h"
#include "sandbox/game/TableWallet.h"

#include <cstdint>
#include <string>
#include <unordered_map>

class Accounts;
class Ledger;

// The money of the cash tables. Players and bots stake their deposit first, then their
// winnings; every stake and every payment is one ledger entry with the game's id (the "Game ID"
// its players see) as its source. The house holds what is staked: each stake adds to the house's
// entry of the game and each payment takes from it, so a game's entries sum to zero at every
// step and what the house's entry keeps is its fee. A returned stake goes back to the deposit it
// came from and only what a player wins is added to his winnings, so a game never turns
// deposited money into withdrawable money. Bots play on bankrolls the house puts in
// (HouseAccounts). A stake stays open in the ledger until it is settled, so that a sandbox
// stopped in the middle of a game refunds it (and the house's side of it) when it starts again.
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

private:
    // Moves `amount` (+ in, - out) through the house's entry of the game, made when missing.
    void throughHouse(std::int64_t amount, int reason, const std::string& gameId);

    Accounts& _accounts;
    Ledger& _ledger;
    HouseAccounts _house;
    // The deposit part of each account's open stake: one stakes at one table at a time.
    struct Stake {
        std::string gameId;
        std::string entryId;
    };
    std::unordered_map<int, std::int64_t> _stakedDeposit;
    // Each account's latest stake, which the payout of the same game is added to.
    std::unordered_map<int, Stake> _stakes;
};
