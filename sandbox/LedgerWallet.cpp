#include "sandbox/LedgerWallet.h"

#include "sandbox/Accounts.h"
#include "sandbox/DbTransaction.h"
#include "sandbox/Ledger.h"

#include <QDebug>
#include <algorithm>

LedgerWallet::LedgerWallet(Accounts& accounts, Ledger& ledger)
    : _accounts(accounts)
    , _ledger(ledger)
{
}

std::int64_t& LedgerWallet::botBalance(int uid)
{
    const auto found = _botBalances.find(uid);
    if (found != _botBalances.end())
        return found->second;
    // A made-up balance between 500 and 20,000 rupees, the same for a bot every time.
    const std::int64_t rupees = 500 + (static_cast<std::int64_t>(uid) * 7919) % 19501;
    return _botBalances[uid] = rupees * 100;
}

std::int64_t LedgerWallet::balance(int uid, bool bot)
{
    if (bot)
        return std::max<std::int64_t>(0, botBalance(uid));
    const auto account = _accounts.find(uid);
    return account ? account->deposit + account->winnings : 0;
}

bool LedgerWallet::canCover(int uid, bool bot, std::int64_t amount)
{
    return bot || balance(uid, false) >= amount;
}

bool LedgerWallet::debit(
    int uid, bool bot, std::int64_t amount, int reason, const std::string& gameId)
{
    if (amount < 0)
        return false;
    if (bot) {
        botBalance(uid) -= amount;
        _houseBotNet -= amount;
        return true;
    }
    const auto account = _accounts.find(uid);
    if (!account || account->deposit + account->winnings < amount)
        return false;
    Ledger::Entry entry;
    entry.uid = uid;
    entry.reason = reason;
    const std::int64_t fromDeposit = std::min(account->deposit, amount);
    entry.deposit = -fromDeposit;
    entry.winnings = -(amount - fromDeposit);
    entry.sourceId = gameId;
    try {
        DbTransaction tx = _ledger.transaction();
        const std::string entryId = _ledger.record(entry, true);
        _ledger.openStake(entryId, uid, entry.deposit, entry.winnings);
        tx.commit();
        _stakes[uid] = { gameId, entryId };
    } catch (const std::exception& e) {
        qWarning().noquote() << "sandbox hub: stake of player" << uid << "failed:" << e.what();
        return false;
    }
    _stakedDeposit[uid] = fromDeposit;
    return true;
}

void LedgerWallet::credit(
    int uid, bool bot, std::int64_t amount, int reason, const std::string& gameId)
{
    if (amount <= 0)
        return;
    if (bot) {
        botBalance(uid) += amount;
        _houseBotNet += amount;
        return;
    }
    std::int64_t& staked = _stakedDeposit[uid];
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
    _ledger.closeStakes(uid);
    tx.commit();
}

void LedgerWallet::forfeit(int uid, bool bot, const std::string&)
{
    if (!bot)
        _ledger.closeStakes(uid);
}
