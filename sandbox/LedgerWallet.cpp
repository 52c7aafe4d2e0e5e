/*
 * Moves table money between an account and the house, with both sides in one transaction. debit
 * splits a stake into deposit and winnings and remembers the split and the entry in memory. credit
 * uses that memory to return the deposit part first and to add the payout to the same entry, so it
 * relies on an earlier debit for the game.
 */
#include "sandbox/LedgerWallet.h"

#include "sandbox/Accounts.h"
#include "sandbox/DbTransaction.h"
#include "sandbox/Ledger.h"

#include <QDebug>
#include <algorithm>

LedgerWallet::LedgerWallet(Accounts& accounts, Ledger& ledger)
    : _accounts(accounts)
    , _ledger(ledger)
    , _house(ledger)
{
}

std::int64_t LedgerWallet::balance(int uid, bool bot)
{
    if (bot)
        _house.ensureBot(uid, 0);
    const auto account = _accounts.find(uid);
    return account ? account->deposit + account->winnings : 0;
}

// A bot can always cover a stake, since debit calls ensureBot with the amount before it reads the
// balance.
bool LedgerWallet::canCover(int uid, bool bot, std::int64_t amount)
{
    return bot || balance(uid, false) >= amount;
}

// Runs inside the caller's transaction. Two stakes of 500 and a payout of 900 all land in one
// house entry, which ends at 100.
void LedgerWallet::throughHouse(std::int64_t amount, int reason, const std::string& gameId)
{
    _house.ensureHouse();
    if (const auto entry = _ledger.findGameEntry(HouseAccounts::HouseUid, gameId)) {
        _ledger.amend(*entry, amount, 0);
        return;
    }
    Ledger::Entry entry;
    entry.uid = HouseAccounts::HouseUid;
    entry.reason = reason;
    // The house's money is all of one kind: kept with its float.
    entry.deposit = amount;
    entry.sourceId = gameId;
    _ledger.record(entry, true);
}

bool LedgerWallet::debit(
    int uid, bool bot, std::int64_t amount, int reason, const std::string& gameId)
{
    if (amount < 0)
        return false;
    try {
        DbTransaction tx = _ledger.transaction();
        if (bot)
            _house.ensureBot(uid, amount);
        const auto account = _accounts.find(uid);
        if (!account || account->deposit + account->winnings < amount)
            return false;
        Ledger::Entry entry;
        entry.uid = uid;
        entry.reason = reason;
        // Deposit is used up first: with 300 deposit and 500 winnings, a stake of 400 takes 300
        // and 100.
        const std::int64_t fromDeposit = std::min(account->deposit, amount);
        entry.deposit = -fromDeposit;
        entry.winnings = -(amount - fromDeposit);
        entry.sourceId = gameId;
        const std::string entryId = _ledger.record(entry, true);
        _ledger.openStake(entryId, uid, entry.deposit, entry.winnings);
        throughHouse(amount, reason, gameId);
        tx.commit();
        // Set only after the commit, so a failed stake leaves no trace in memory.
        _stakes[uid] = { gameId, entryId };
        _stakedDeposit[uid] = fromDeposit;
    } catch (const std::exception& e) {
        qWarning().noquote() << "sandbox hub: stake of" << uid << "failed:" << e.what();
        return false;
    }
    return true;
}

void LedgerWallet::credit(int uid, bool, std::int64_t amount, int reason, const std::string& gameId)
{
    if (amount <= 0)
        return;
    std::int64_t& staked = _stakedDeposit[uid];
    // Continuing that stake, a payout of 1000 returns 300 to the deposit and adds 700 to winnings.
    // A second payout finds nothing left to return and goes wholly to winnings.
    const std::int64_t toDeposit = std::min(staked, amount);
    staked -= toDeposit;
    DbTransaction tx = _ledger.transaction();
    // The payout of a game joins its stake's entry: one row per game, won or lost by its sign.
    if (const auto stake = _stakes.find(uid);
        stake != _stakes.end() && stake->second.gameId == gameId) {
        _ledger.amend(stake->second.entryId, toDeposit, amount - toDeposit);
    } else {
        Ledger::Entry entry;
        entry.uid = uid;
        entry.reason = reason;
        entry.deposit = toDeposit;
        entry.winnings = amount - toDeposit;
        entry.sourceId = gameId;
        _ledger.record(entry, true);
    }
    throughHouse(-amount, reason, gameId);
    _ledger.closeStakes(uid);
    tx.commit();
}

// The lost stake is already in the house's entry, so no money moves; closing it prevents a refund
// at the next start.
void LedgerWallet::forfeit(int uid, bool, const std::string&)
{
    _ledger.closeStakes(uid);
}
