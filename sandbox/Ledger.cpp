/*
 * Keeps the transactions table and the balances in accounts in step. record inserts an entry and
 * amend adds to one, and both pass the same signed amounts to applyBalances inside one
 * transaction. settle rewrites an entry without touching balances. Reading goes through kSelect
 * and readRow, whose results toJson turns into the reply for the app.
 */
#include "sandbox/Ledger.h"

#include "sandbox/ApiError.h"
#include "sandbox/Clock.h"
#include "sandbox/Crypto.h"
#include "sandbox/Database.h"
#include "sandbox/DbTransaction.h"

#include <QDateTime>
#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// readRow takes these columns by position, so a change to their order or number must be made in
// both places. The closing space lets callers append a WHERE clause.
const char* const kSelect
    = "SELECT id, uid, reason, deposit, winnings, bonus, source_id, created_at, order_type, "
      "order_status, status_msg, amount, tax_amount, commission, mobile_no, pay_account, pay_mode "
      "FROM transactions ";

// Needs a statement already stepped onto a row of kSelect. A null order_type is what marks an
// entry without a payment order; the other order columns are then not read.
Ledger::Stored readRow(SQLite::Statement& q)
{
    Ledger::Stored s;
    s.id = q.getColumn(0).getString();
    s.entry.uid = q.getColumn(1).getInt();
    s.entry.reason = q.getColumn(2).getInt();
    s.entry.deposit = q.getColumn(3).getInt64();
    s.entry.winnings = q.getColumn(4).getInt64();
    s.entry.bonus = q.getColumn(5).getInt64();
    if (!q.getColumn(6).isNull())
        s.entry.sourceId = q.getColumn(6).getString();
    s.createdAt = q.getColumn(7).getInt64();
    if (!q.getColumn(8).isNull()) {
        Ledger::Order o;
        o.type = q.getColumn(8).getInt();
        o.status = q.getColumn(9).getInt();
        o.statusMsg = q.getColumn(10).getString();
        o.amount = q.getColumn(11).getInt64();
        o.taxAmount = q.getColumn(12).getDouble();
        o.commission = q.getColumn(13).getDouble();
        o.mobileNo = q.getColumn(14).getString();
        o.payAccount = q.getColumn(15).getString();
        o.payMode = q.getColumn(16).getString();
        s.entry.order = o;
    }
    return s;
}

} // namespace

Ledger::Ledger(Database& db, Clock& clock)
    : _db(db)
    , _clock(clock)
{
}

// Builds an id from a letter, the Indian date and random hex in capitals. Reason 201 gives D and
// 302 gives W; other reasons below 200 give G, and the rest, such as 203 or the refund 301, give
// B.
std::string Ledger::newId(int reason) const
{
    const char prefix = reason == Deposit ? 'D'
        : reason == Withdrawal            ? 'W'
        : reason < 200                    ? 'G'
                                          : 'B';
    // The offset is added to the time and the result formatted as UTC, which gives India's
    // calendar day whatever the machine's time zone.
    const QString day = QDateTime::fromSecsSinceEpoch(_clock.now() + Clock::IndiaOffset, Qt::UTC)
                            .toString(QStringLiteral("yyyyMMdd"));
    std::string random = Crypto::randomHex(6);
    std::transform(random.begin(), random.end(), random.begin(), ::toupper);
    return prefix + day.toStdString() + random;
}

std::string Ledger::record(const Entry& entry, bool apply)
{
    // Covers the insert and the balance update. An exception from either leaves before the commit,
    // so an entry is not kept without its balance change.
    DbTransaction tx(_db.sql());
    const std::string id = newId(entry.reason);
    // Parameters left unbound are stored as NULL by SQLite. That is how a missing source id and a
    // missing order are saved, and how readRow recognises them.
    SQLite::Statement q(_db.sql(),
        "INSERT INTO transactions (id, uid, reason, deposit, winnings, bonus, source_id, "
        "created_at, order_type, order_status, status_msg, amount, tax_amount, commission, "
        "mobile_no, pay_account, pay_mode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?)");
    q.bind(1, id);
    q.bind(2, entry.uid);
    q.bind(3, entry.reason);
    q.bind(4, static_cast<std::int64_t>(entry.deposit));
    q.bind(5, static_cast<std::int64_t>(entry.winnings));
    q.bind(6, static_cast<std::int64_t>(entry.bonus));
    if (entry.sourceId)
        q.bind(7, *entry.sourceId);
    q.bind(8, _clock.now());
    if (const auto& o = entry.order) {
        q.bind(9, o->type);
        q.bind(10, o->status);
        q.bind(11, o->statusMsg);
        q.bind(12, static_cast<std::int64_t>(o->amount));
        q.bind(13, o->taxAmount);
        q.bind(14, o->commission);
        q.bind(15, o->mobileNo);
        q.bind(16, o->payAccount);
        q.bind(17, o->payMode);
    }
    q.exec();
    if (apply)
        applyBalances(entry.uid, entry.deposit, entry.winnings, entry.bonus);
    tx.commit();
    return id;
}

// Adds signed changes to the balances, so a stake passes negative amounts. The bonus goes to the
// cashback column. It opens no transaction of its own; record and amend call it inside theirs.
void Ledger::applyBalances(int uid, std::int64_t deposit, std::int64_t winnings, std::int64_t bonus)
{
    SQLite::Statement q(_db.sql(),
        "UPDATE accounts SET deposit = deposit + ?, winnings = winnings + ?, "
        "cashback = cashback + ? WHERE uid = ?");
    q.bind(1, static_cast<std::int64_t>(deposit));
    q.bind(2, static_cast<std::int64_t>(winnings));
    q.bind(3, static_cast<std::int64_t>(bonus));
    q.bind(4, uid);
    q.exec();
}

// Takes changes, not new totals, and leaves the bonus alone. An entry with deposit -500 amended by
// 500 and 300 ends at deposit 0 and winnings 300, and the player's balances rise by 500 and 300.
void Ledger::amend(const std::string& id, std::int64_t deposit, std::int64_t winnings)
{
    DbTransaction tx(_db.sql());
    // The entry is read first because it names the account to update; an unknown id throws before
    // anything is written.
    const auto stored = find(id);
    if (!stored)
        throw std::runtime_error("no ledger entry " + id);
    SQLite::Statement q(_db.sql(),
        "UPDATE transactions SET deposit = deposit + ?, winnings = winnings + ? WHERE id = ?");
    q.bind(1, static_cast<std::int64_t>(deposit));
    q.bind(2, static_cast<std::int64_t>(winnings));
    q.bind(3, id);
    q.exec();
    applyBalances(stored->entry.uid, deposit, winnings, 0);
    tx.commit();
}

std::optional<Ledger::Stored> Ledger::find(const std::string& id)
{
    SQLite::Statement q(_db.sql(), std::string(kSelect) + "WHERE id = ?");
    q.bind(1, id);
    if (!q.executeStep())
        return std::nullopt;
    return readRow(q);
}

// The amounts replace the old ones, unlike in amend. Winnings and the player's balances are not
// changed here, so a caller that settles a paid deposit has to move the balance itself.
void Ledger::settle(const std::string& id, std::int64_t deposit, std::int64_t bonus, int status,
    const std::string& statusMsg)
{
    SQLite::Statement q(_db.sql(),
        "UPDATE transactions SET deposit = ?, bonus = ?, order_status = ?, status_msg = ?, "
        "settled_at = ? WHERE id = ?");
    q.bind(1, static_cast<std::int64_t>(deposit));
    q.bind(2, static_cast<std::int64_t>(bonus));
    q.bind(3, status);
    q.bind(4, statusMsg);
    q.bind(5, _clock.now());
    q.bind(6, id);
    q.exec();
}

// An entry without an order gets a null order and an empty link. The link is filled only for a
// deposit order still pending, so it disappears from the reply once settle has changed the status.
nlohmann::json Ledger::toJson(const Stored& s, const QString& origin) const
{
    nlohmann::json order = nullptr;
    std::string link;
    if (const auto& o = s.entry.order) {
        order = {
            { "type", o->type },
            { "status", o->status },
            { "status_msg", o->statusMsg },
            { "amount", o->amount },
            { "tax_amount", o->taxAmount },
            { "commission", o->commission },
            { "mobile_no", o->mobileNo },
            { "email_addr", nullptr },
            { "pay_account", o->payAccount },
            { "created_at", s.createdAt },
        };
        if (o->type == DepositOrder && o->status == Pending)
            link = origin.toStdString() + paymentPath(s.id);
    }
    return {
        { "transaction_id", s.id },
        { "reason", s.entry.reason },
        { "deposit", s.entry.deposit },
        { "winnings", s.entry.winnings },
        { "bonus", s.entry.bonus },
        { "source_id", s.entry.sourceId ? nlohmann::json(*s.entry.sourceId) : nlohmann::json() },
        { "created_at", s.createdAt },
        { "order", order },
        { "link", link },
    };
}

// Reports an unknown id to the client as NotFound, while amend treats one as an internal error.
nlohmann::json Ledger::toJson(const std::string& id, const QString& origin)
{
    const auto stored = find(id);
    if (!stored)
        throw ApiError(ApiError::Kind::NotFound, "Unknown transaction");
    return toJson(*stored, origin);
}

nlohmann::json Ledger::list(int uid, int filter, const QString& origin)
{
    struct Range {
        int reasonFrom, reasonTo;
        std::int64_t amountFrom, amountTo;
    };
    // 2 to the power of 60, used as "no limit" on either side of the amount range.
    constexpr std::int64_t kAny = 1LL << 60;
    // The filter number is the index into this table, so the order of rows matters. Zero counts as
    // won: a game with a stake of 500 and a payout of 500 sums to 0 and is listed under filter 1.
    static const Range kFilters[] = {
        { 0, 999, -kAny, kAny }, // all
        { 100, 199, 0, kAny }, // games won
        { 100, 199, -kAny, -1 }, // games lost
        { 200, 299, -kAny, kAny }, // deposits and bonuses
        { 300, 399, -kAny, kAny }, // withdrawals
    };
    if (filter < 0 || filter > 4)
        throw ApiError(ApiError::Kind::BadRequest, "filter must be 0 to 4");
    const Range& r = kFilters[filter];
    // The amount tested is deposit plus winnings, without the bonus. rowid decides the order of
    // entries written in the same second, and at most 500 are returned.
    SQLite::Statement q(_db.sql(),
        std::string(kSelect)
            + "WHERE uid = ? AND reason BETWEEN ? AND ? AND deposit + winnings BETWEEN ? AND ? "
              "ORDER BY created_at DESC, rowid DESC LIMIT 500");
    q.bind(1, uid);
    q.bind(2, r.reasonFrom);
    q.bind(3, r.reasonTo);
    q.bind(4, static_cast<std::int64_t>(r.amountFrom));
    q.bind(5, static_cast<std::int64_t>(r.amountTo));
    nlohmann::json out = nlohmann::json::array();
    while (q.executeStep())
        out.push_back(toJson(readRow(q), origin));
    return out;
}
