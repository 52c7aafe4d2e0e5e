/*
 * Reverses a player's pending withdrawals that have fallen due and whose account contains
 * "bounce". Each one gets a new order status, an opposite ledger entry linked to it by id, and a
 * lower withdrawal total. One transaction covers them all, and the new status keeps a later call
 * from refunding the same order again.
 */
#include "sandbox/PayoutReturns.h"

#include "sandbox/Clock.h"
#include "sandbox/Database.h"
#include "sandbox/DbTransaction.h"
#include "sandbox/Ledger.h"

#include <SQLiteCpp/Statement.h>
#include <string>
#include <utility>
#include <vector>

PayoutReturns::PayoutReturns(Database& db, Clock& clock, Ledger& ledger)
    : _db(db)
    , _clock(clock)
    , _ledger(ledger)
{
}

void PayoutReturns::refundDue(int uid, std::int64_t dueBy)
{
    DbTransaction tx(_db.sql());
    // The rows are collected and the query closed before anything is updated, so no SELECT is
    // still stepping through the rows being changed.
    std::vector<std::pair<std::string, std::int64_t>> returned;
    {
        SQLite::Statement due(_db.sql(),
            "SELECT id, winnings FROM transactions WHERE uid = ? AND order_type = 2 "
            "AND order_status = 0 AND created_at <= ? AND instr(lower(pay_account), 'bounce') > 0");
        due.bind(1, uid);
        due.bind(2, dueBy);
        while (due.executeStep())
            returned.emplace_back(due.getColumn(0).getString(), due.getColumn(1).getInt64());
    }
    for (const auto& [id, winnings] : returned) {
        SQLite::Statement order(_db.sql(),
            "UPDATE transactions SET order_status = 3, status_msg = 'The bank returned the "
            "transfer; the amount is back in your winnings', settled_at = ? WHERE id = ?");
        order.bind(1, _clock.now());
        order.bind(2, id);
        order.exec();
        Ledger::Entry refund;
        refund.uid = uid;
        refund.reason = Ledger::WithdrawalRefund;
        // The stored value is the negative debit: -50000 for 500 rupees becomes a credit of 50000,
        // and the total below falls by the same 50000.
        refund.winnings = -winnings;
        refund.sourceId = id;
        _ledger.record(refund, true);
        SQLite::Statement totals(
            _db.sql(), "UPDATE accounts SET total_withdraw = total_withdraw - ? WHERE uid = ?");
        totals.bind(1, -winnings);
        totals.bind(2, uid);
        totals.exec();
    }
    tx.commit();
}
