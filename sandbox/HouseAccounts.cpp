/*
 * Creates the house's and bots' accounts on first use and books their money through the ledger.
 * Both entry points follow the same path inside one transaction: make the row if it is missing,
 * then record a float only if it was really made, so a restart doesn't pay it again.
 */
#include "sandbox/HouseAccounts.h"

#include "sandbox/Database.h"
#include "sandbox/DbTransaction.h"
#include "sandbox/Ledger.h"

#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <string>

HouseAccounts::HouseAccounts(Ledger& ledger)
    : _ledger(ledger)
{
}

std::int64_t HouseAccounts::botFloat(int uid)
{
    // The remainder runs from 0 to 19500, hence 500 to 20,000 rupees. For uid 3, 23757 % 19501 =
    // 4256, giving 4756 rupees or 475,600 paise. Widening first keeps the product from overflowing
    // an int.
    const std::int64_t rupees = 500 + (static_cast<std::int64_t>(uid) * 7919) % 19501;
    return rupees * 100;
}

bool HouseAccounts::ensureAccount(int uid, const char* key, const char* name)
{
    if (_known.count(uid))
        return false;
    SQLite::Statement q(_ledger.database().sql(),
        "INSERT OR IGNORE INTO accounts (uid, mobile_no, password_hash, name, img, created_at) "
        "VALUES (?, ?, '', ?, '', 0)");
    q.bind(1, uid);
    q.bind(2, std::string(key) + "-" + std::to_string(uid));
    q.bind(3, name);
    // No row changes when the uid is already in the table, so false means the account was there
    // before.
    const bool made = q.exec() > 0;
    _known.insert(uid);
    return made;
}

void HouseAccounts::putIn(int uid, std::int64_t amount)
{
    Ledger::Entry entry;
    entry.uid = uid;
    entry.reason = FloatReason;
    entry.deposit = amount;
    _ledger.record(entry, true);
}

void HouseAccounts::ensureHouse()
{
    DbTransaction tx = _ledger.transaction();
    if (ensureAccount(HouseUid, "house", "House"))
        putIn(HouseUid, HouseFloat);
    tx.commit();
}

void HouseAccounts::ensureBot(int uid, std::int64_t needed)
{
    DbTransaction tx = _ledger.transaction();
    if (ensureAccount(uid, "bot", "Bot"))
        putIn(uid, botFloat(uid));
    SQLite::Statement q(
        _ledger.database().sql(), "SELECT deposit + winnings FROM accounts WHERE uid = ?");
    q.bind(1, uid);
    const std::int64_t balance = q.executeStep() ? q.getColumn(0).getInt64() : 0;
    // Bots never run short: the house's bankroll stands behind them.
    if (balance < needed)
        putIn(uid, std::max(needed - balance, botFloat(uid)));
    tx.commit();
}
