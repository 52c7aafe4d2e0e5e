/*
 * Turns deposits and withdrawals into ledger entries, balance changes and account totals. Orders
 * hold whole rupees while entries, balances and totals hold paise, hence the factors of 100. A
 * deposit takes two calls: createDeposit records a pending entry without moving money, and
 * completeDeposit works out the amounts again and credits them. A withdrawal debits the winnings
 * when it is recorded, and its order is completed later by settleWithdrawals, which order() runs
 * before each lookup.
 */
#include "sandbox/Payments.h"

#include "sandbox/Accounts.h"
#include "sandbox/ApiError.h"
#include "sandbox/Clock.h"
#include "sandbox/Database.h"
#include "sandbox/DbTransaction.h"
#include "sandbox/GameConfigStore.h"
#include "sandbox/Kyc.h"
#include "sandbox/PayoutReturns.h"

#include <QDebug>
#include <QRegularExpression>
#include <SQLiteCpp/Statement.h>
#include <cmath>

namespace {

// Tested with a bitwise and, so a status of 6 blocks both deposits and withdrawals.
constexpr int kNoDeposits = 2; // account status bits
constexpr int kNoWithdrawals = 4;

[[noreturn]] void refuse(const std::string& message)
{
    throw ApiError(ApiError::Kind::BadRequest, message);
}

// The search accepts a match anywhere in the text, so each pattern needs its own ^ and $;
// otherwise a valid run inside a longer input would pass.
bool matches(const char* pattern, const std::string& text)
{
    const QRegularExpression re { QLatin1String(pattern) };
    return re.match(QString::fromStdString(text)).hasMatch();
}

// Rounds rupees to whole paise: 12.346 becomes 1234.6, then 1235, then 12.35.
double rupees2(double value)
{
    return std::round(value * 100.0) / 100.0;
}

std::string rupeeText(std::int64_t rupees)
{
    return "₹" + std::to_string(rupees);
}

} // namespace

Payments::Payments(Database& db, Clock& clock, Ledger& ledger, Accounts& accounts, Kyc& kyc,
    const GameConfigStore& config, Rules rules)
    : _db(db)
    , _clock(clock)
    , _ledger(ledger)
    , _accounts(accounts)
    , _kyc(kyc)
    , _config(config)
    , _rules(rules)
{
}

std::string Payments::createDeposit(int uid, std::int64_t amount)
{
    const auto account = _accounts.find(uid);
    if (!account)
        throw ApiError(ApiError::Kind::Unauthorized, "This account no longer exists");
    if (account->status & kNoDeposits)
        throw ApiError(ApiError::Kind::Forbidden, "Deposits are not available for this account");
    if (amount < _config.minRecharge() || amount > _config.maxRecharge())
        refuse("The deposit amount must be between " + rupeeText(_config.minRecharge()) + " and "
            + rupeeText(_config.maxRecharge()));
    const double paise = double(amount) * 100.0;
    Ledger::Entry e;
    e.uid = uid;
    e.reason = Ledger::Deposit;
    // Provisional amounts: completeDeposit computes them again with the rates in force at payment,
    // and only there can the first-deposit bonus be added. With a GST rate of 0.28 and a cash
    // bonus rate of 0.10, 100 rupees give 10000 * 0.82 = 8200 paise.
    e.deposit = std::llround(paise * (1.0 - _config.gstRate() + _config.gstCashBonusRate()));
    e.bonus = std::llround(paise * _config.gstBonusRate());
    Ledger::Order o;
    o.type = Ledger::DepositOrder;
    o.amount = amount;
    o.payMode = "WEB";
    e.order = o;
    return _ledger.record(e, false);
}

Ledger::Stored Payments::completeDeposit(const std::string& id, bool paid)
{
    // The pending check shares a transaction with the settlement, the credit and the totals, so an
    // order cannot end up settled without its credit.
    DbTransaction tx(_db.sql());
    auto stored = _ledger.find(id);
    if (!stored || !stored->entry.order || stored->entry.order->type != Ledger::DepositOrder)
        throw ApiError(ApiError::Kind::NotFound, "Unknown order");
    Ledger::Entry& e = stored->entry;
    if (e.order->status != Ledger::Pending)
        throw ApiError(ApiError::Kind::Conflict, "This order has already been settled");
    qInfo().noquote() << "sandbox: deposit" << QString::fromStdString(id)
                      << (paid ? "paid" : "not paid");
    // An unpaid order keeps the amounts recorded at creation, but applyBalances is not reached, so
    // the player's balance stays as it was.
    if (!paid) {
        _ledger.settle(id, e.deposit, e.bonus, Ledger::Failed, "The payment was not completed");
        tx.commit();
        return *_ledger.find(id);
    }
    const auto account = _accounts.find(e.uid);
    const double paise = double(e.order->amount) * 100.0;
    // The total grows below only for paid orders, so a failed attempt does not use up the
    // first-deposit bonus. Of two pending orders, the one paid first gets it. An account exactly
    // 30 days old no longer qualifies.
    const bool first
        = account->totalDeposit == 0 && _clock.now() - account->createdAt < FirstDepositWindow;
    const std::int64_t credit
        = std::llround(paise * (1.0 - _config.gstRate() + _config.gstCashBonusRate()));
    // With a GST bonus rate of 0.18 and a first-deposit rate of 0.50, 100 rupees earn 10000 * 0.68
    // = 6800 paise, and a later deposit 1800.
    const std::int64_t bonus = std::llround(
        paise * (_config.gstBonusRate() + (first ? _config.firstDepositRate() : 0.0)));
    _ledger.settle(id, credit, bonus, Ledger::Successful, "Payment received");
    _ledger.applyBalances(e.uid, credit, 0, bonus);
    // The total counts the full payment in paise, before GST. The two rbi columns change only on a
    // first deposit and otherwise keep their values.
    SQLite::Statement totals(_db.sql(),
        "UPDATE accounts SET total_deposit = total_deposit + ?, "
        "need_rbi = CASE WHEN ? THEN 1 ELSE need_rbi END, "
        "rbi_mode = CASE WHEN ? THEN 'CASH' ELSE rbi_mode END WHERE uid = ?");
    totals.bind(1, static_cast<std::int64_t>(std::llround(paise)));
    totals.bind(2, first ? 1 : 0);
    totals.bind(3, first ? 1 : 0);
    totals.bind(4, e.uid);
    totals.exec();
    tx.commit();
    return *_ledger.find(id);
}

std::string Payments::withdraw(int uid, const WithdrawRequest& r)
{
    // The balance and daily-limit checks share a transaction with the debit they allow.
    DbTransaction tx(_db.sql());
    const auto account = _accounts.find(uid);
    if (!account)
        throw ApiError(ApiError::Kind::Unauthorized, "This account no longer exists");
    if (account->status & kNoWithdrawals)
        throw ApiError(ApiError::Kind::Forbidden, "Withdrawals are not available for this account");
    if (r.amount < _config.minWithdraw() || r.amount > _config.maxWithdraw())
        refuse("The withdrawal amount must be between " + rupeeText(_config.minWithdraw()) + " and "
            + rupeeText(_config.maxWithdraw()));
    if (!_kyc.complete(uid))
        throw ApiError(ApiError::Kind::Forbidden,
            "Please verify your mobile number, PAN and address before withdrawing");
    if (_accounts.withdrawalsLeft(uid) <= 0)
        throw ApiError(ApiError::Kind::Forbidden, "You have no withdrawals left today");
    // Only winnings can be withdrawn; 200 rupees need at least 20000 paise there, whatever the
    // other balances hold.
    if (account->winnings < r.amount * 100)
        refuse("Your winnings balance is too low for this withdrawal");

    Ledger::Order o;
    o.type = Ledger::WithdrawalOrder;
    o.amount = r.amount;
    o.payMode = r.mode;
    // Each mode checks only its own fields. The payAccount set here is what PayoutReturns later
    // searches for "bounce", so a digits-only Paytm number can never be returned.
    if (r.mode == "BANK") {
        if (!matches("^[0-9a-zA-Z]{9,18}$", r.bankAccount))
            refuse("Please enter the correct bank account");
        if (!matches("^[0-9a-zA-Z]{11}$", r.ifsc))
            refuse("Please enter the correct IFSC");
        if (r.holderName.empty())
            refuse("Please enter the correct holder name");
        o.payAccount = r.bankAccount;
    } else if (r.mode == "PAYTM") {
        if (!matches("^[0-9]{10}$", r.paytm))
            refuse("Please enter the correct paytm account");
        o.mobileNo = "91" + r.paytm;
        o.payAccount = r.paytm;
    } else if (r.mode == "UPI") {
        if (!matches("^[a-zA-Z0-9_\\-\\.]+@[a-zA-Z0-9_\\.]+$", r.vpa))
            refuse("Please enter the correct UPI account");
        o.payAccount = r.vpa;
    } else {
        refuse("Unknown withdrawal mode");
    }
    // Tax and commission are only noted on the order, in rupees; the winnings are debited by the
    // full amount. At a tax rate of 0.30, a withdrawal of 500 notes 150 and still debits 50000
    // paise.
    o.taxAmount = rupees2(double(r.amount) * _rules.taxRate);
    o.commission = rupees2(double(r.amount) * _rules.commissionRate);

    Ledger::Entry e;
    e.uid = uid;
    e.reason = Ledger::Withdrawal;
    e.winnings = -r.amount * 100;
    e.order = o;
    const std::string id = _ledger.record(e, true);
    SQLite::Statement totals(
        _db.sql(), "UPDATE accounts SET total_withdraw = total_withdraw + ? WHERE uid = ?");
    totals.bind(1, static_cast<std::int64_t>(r.amount * 100));
    totals.bind(2, uid);
    totals.exec();
    tx.commit();
    return id;
}

void Payments::settleWithdrawals(int uid)
{
    // Returns must run first: both steps pick pending withdrawals that are due, and a refunded
    // order no longer matches the update below. In the other order, a payout meant to bounce would
    // be marked as transferred.
    PayoutReturns(_db, _clock, _ledger).refundDue(uid, _clock.now() - _rules.withdrawDelay);
    SQLite::Statement q(_db.sql(),
        "UPDATE transactions SET order_status = 1, status_msg = 'Transferred to your account', "
        "settled_at = ? WHERE uid = ? AND order_type = 2 AND order_status = 0 AND created_at <= ?");
    q.bind(1, _clock.now());
    q.bind(2, uid);
    // With a delay of 60 seconds and a clock at 1000, orders created at 940 or earlier are
    // completed.
    q.bind(3, _clock.now() - _rules.withdrawDelay);
    q.exec();
}

Ledger::Stored Payments::order(int uid, const std::string& id, int orderType)
{
    // Withdrawals have no timer here, so this brings the status up to date before it is read.
    settleWithdrawals(uid);
    const auto stored = _ledger.find(id);
    // Another player's order or one of the wrong type gets the same answer as an unknown id, so
    // the reply does not reveal that it exists.
    if (!stored || stored->entry.uid != uid || !stored->entry.order
        || stored->entry.order->type != orderType)
        throw ApiError(ApiError::Kind::NotFound, "Unknown order");
    return *stored;
}
