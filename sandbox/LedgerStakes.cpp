// The ledger's open table stakes (see Ledger::openStake).
#include "sandbox/Database.h"
#include "sandbox/DbTransaction.h"
#include "sandbox/HouseAccounts.h"
#include "sandbox/Ledger.h"

#include <QDebug>
#include <SQLiteCpp/Statement.h>
#include <vector>

// Lets a caller put several ledger calls under one commit, as LedgerWallet does for a stake and
// the house's side of it.
DbTransaction Ledger::transaction()
{
    return DbTransaction(_db.sql());
}

// Only notes the stake; the balance has already been changed by record. The amounts keep their
// negative sign, which refundOpenStakes reverses.
void Ledger::openStake(
    const std::string& entryId, int uid, std::int64_t deposit, std::int64_t winnings)
{
    SQLite::Statement q(_db.sql(),
        "INSERT INTO open_stakes (entry_id, uid, deposit, winnings) VALUES (?, ?, ?, ?)");
    q.bind(1, entryId);
    q.bind(2, uid);
    q.bind(3, static_cast<std::int64_t>(deposit));
    q.bind(4, static_cast<std::int64_t>(winnings));
    q.exec();
}

// Removes the marks of all the player's stakes, whatever the game, and moves no money.
void Ledger::closeStakes(int uid)
{
    SQLite::Statement q(_db.sql(), "DELETE FROM open_stakes WHERE uid = ?");
    q.bind(1, uid);
    q.exec();
}

// Undoes each open stake on both sides. A stake of deposit -300 and winnings -200 gives the player
// 300 and 200 back, and the house's entry of that game changes by -500.
int Ledger::refundOpenStakes()
{
    struct Open {
        std::string entryId;
        int uid = 0;
        std::int64_t deposit = 0;
        std::int64_t winnings = 0;
    };
    // The list is read in full before any refund, because the loop below deletes from the same
    // table.
    std::vector<Open> open;
    SQLite::Statement q(_db.sql(), "SELECT entry_id, uid, deposit, winnings FROM open_stakes");
    while (q.executeStep()) {
        open.push_back({ q.getColumn(0).getString(), q.getColumn(1).getInt(),
            q.getColumn(2).getInt64(), q.getColumn(3).getInt64() });
    }
    for (const Open& stake : open) {
        // One transaction per stake, so a failure at one leaves the earlier refunds in place.
        DbTransaction tx(_db.sql());
        // The entry returns to zero: the game that never ended cost the player nothing.
        amend(stake.entryId, -stake.deposit, -stake.winnings);
        // The house gives back what the stake brought it.
        const auto entry = find(stake.entryId);
        // The source id is the game's id, which links the player's entry to the house's. Without
        // either, only the player's side is changed.
        if (entry && entry->entry.sourceId) {
            if (const auto house = findGameEntry(HouseAccounts::HouseUid, *entry->entry.sourceId))
                amend(*house, stake.deposit + stake.winnings, 0);
        }
        // Deleted in the same transaction as the refund, so the next start cannot pay it again.
        SQLite::Statement done(_db.sql(), "DELETE FROM open_stakes WHERE entry_id = ?");
        done.bind(1, stake.entryId);
        done.exec();
        tx.commit();
        qInfo().noquote() << "sandbox: stake" << QString::fromStdString(stake.entryId)
                          << "of player" << stake.uid << "refunded: its game never ended";
    }
    return static_cast<int>(open.size());
}

// Returns one entry even if several match, and nullopt if none does.
std::optional<std::string> Ledger::findGameEntry(int uid, const std::string& sourceId)
{
    SQLite::Statement q(
        _db.sql(), "SELECT id FROM transactions WHERE uid = ? AND source_id = ? LIMIT 1");
    q.bind(1, uid);
    q.bind(2, sourceId);
    if (!q.executeStep())
        return std::nullopt;
    return q.getColumn(0).getString();
}

// Entries come in the order they were written; the ids are collected first and each is then loaded
// through find.
std::vector<Ledger::Stored> Ledger::gameEntries(const std::string& sourceId)
{
    std::vector<std::string> ids;
    SQLite::Statement q(
        _db.sql(), "SELECT id FROM transactions WHERE source_id = ? ORDER BY rowid");
    q.bind(1, sourceId);
    while (q.executeStep())
        ids.push_back(q.getColumn(0).getString());
    std::vector<Stored> out;
    for (const std::string& id : ids) {
        if (auto stored = find(id))
            out.push_back(std::move(*stored));
    }
    return out;
}
