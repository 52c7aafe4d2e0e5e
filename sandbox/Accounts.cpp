/*
 * Creates and reads player account rows, changes single fields and builds the profile record as
 * JSON. Creation writes the account row and its kyc row in one transaction; the balances are only
 * read here. The lookups answer a missing row with an empty optional, while the profile throws.
 * The object keeps references to the database and the clock, so both must outlive it.
 */
#include "sandbox/Accounts.h"

#include "sandbox/ApiError.h"
#include "sandbox/Clock.h"
#include "sandbox/Crypto.h"
#include "sandbox/Database.h"
#include "sandbox/DbTransaction.h"
#include "sandbox/FacePictures.h"

#include <SQLiteCpp/Statement.h>
#include <algorithm>

namespace {

// Fixed statements per field: the column name never comes from a request.
const char* updateStatement(Accounts::Field field)
{
    // Every statement takes the value first and the uid second, which lets `set` bind them the
    // same way for each field. A new field must keep that order.
    switch (field) {
    case Accounts::Field::Name:
        return "UPDATE accounts SET name = ? WHERE uid = ?";
    case Accounts::Field::Img:
        return "UPDATE accounts SET img = ? WHERE uid = ?";
    case Accounts::Field::Email:
        return "UPDATE accounts SET email = ? WHERE uid = ?";
    case Accounts::Field::PhoneInfo:
        return "UPDATE accounts SET phone_info = ? WHERE uid = ?";
    case Accounts::Field::CampaignTag:
        return "UPDATE accounts SET campaign_tag = ? WHERE uid = ?";
    }
    return "";
}

} // namespace

Accounts::Accounts(Database& db, Clock& clock, int withdrawLimit)
    : _db(db)
    , _clock(clock)
    , _withdrawLimit(withdrawLimit)
{
}

int Accounts::create(
    const std::string& mobileNo, const std::string& password, const std::string& channel)
{
    // The hash is computed before `createWithHash` opens its transaction, so the slow Argon2id
    // work does not prolong it.
    return createWithHash(mobileNo, Crypto::hashPassword(password), channel);
}

int Accounts::createWithHash(
    const std::string& mobileNo, const std::string& passwordHash, const std::string& channel)
{
    // The duplicate check, the choice of uid and both inserts belong to one transaction, and the
    // commit is reached only when all of them have succeeded.
    DbTransaction tx(_db.sql());
    if (findByMobile(mobileNo))
        throw ApiError(ApiError::Kind::Conflict,
            "This mobile number is already registered. Please sign in or reset the password.");
    // MAX over no rows is NULL, so COALESCE makes the first player 100001. After that it is the
    // highest uid plus one: with 100001 and 100007 present the next is 100008, and gaps are not
    // filled.
    const int uid
        = _db.sql()
              // Below are the house's and the bots' accounts (HouseAccounts).
              .execAndGet("SELECT COALESCE(MAX(uid), 100000) + 1 FROM accounts WHERE uid > 100000")
              .getInt();
    const std::string img
        = FacePictures::stockPath(1 + int(Crypto::randomBelow(FacePictures::StockCount)));
    SQLite::Statement q(_db.sql(),
        "INSERT INTO accounts (uid, mobile_no, password_hash, name, img, channel, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    q.bind(1, uid);
    q.bind(2, mobileNo);
    q.bind(3, passwordHash);
    // Needs a number of at least four characters; for a shorter one the subtraction wraps around
    // and `substr` throws. 919876543210 gives "Player3210".
    q.bind(4, "Player" + mobileNo.substr(mobileNo.size() - 4));
    q.bind(5, img);
    q.bind(6, channel);
    q.bind(7, _clock.now());
    q.exec();
    SQLite::Statement kyc(_db.sql(), "INSERT INTO kyc (uid) VALUES (?)");
    kyc.bind(1, uid);
    kyc.exec();
    tx.commit();
    return uid;
}

std::optional<int> Accounts::findByMobile(const std::string& mobileNo)
{
    SQLite::Statement q(_db.sql(), "SELECT uid FROM accounts WHERE mobile_no = ?");
    q.bind(1, mobileNo);
    if (!q.executeStep())
        return std::nullopt;
    return q.getColumn(0).getInt();
}

std::optional<Accounts::Account> Accounts::find(int uid)
{
    SQLite::Statement q(_db.sql(),
        "SELECT mobile_no, name, status, deposit, winnings, cashback, total_deposit, created_at "
        "FROM accounts WHERE uid = ?");
    q.bind(1, uid);
    if (!q.executeStep())
        return std::nullopt;
    Account a;
    a.uid = uid;
    // Columns are read by position, so these indexes must follow the order of the SELECT list.
    a.mobileNo = q.getColumn(0).getString();
    a.name = q.getColumn(1).getString();
    a.status = q.getColumn(2).getInt();
    a.deposit = q.getColumn(3).getInt64();
    a.winnings = q.getColumn(4).getInt64();
    a.cashback = q.getColumn(5).getInt64();
    a.totalDeposit = q.getColumn(6).getInt64();
    a.createdAt = q.getColumn(7).getInt64();
    return a;
}

std::optional<std::string> Accounts::passwordHash(int uid)
{
    SQLite::Statement q(_db.sql(), "SELECT password_hash FROM accounts WHERE uid = ?");
    q.bind(1, uid);
    if (!q.executeStep())
        return std::nullopt;
    return q.getColumn(0).getString();
}

void Accounts::setPasswordHash(int uid, const std::string& passwordHash)
{
    SQLite::Statement q(_db.sql(), "UPDATE accounts SET password_hash = ? WHERE uid = ?");
    q.bind(1, passwordHash);
    q.bind(2, uid);
    q.exec();
}

void Accounts::set(int uid, Field field, const std::string& value)
{
    // A uid without a row matches nothing, and the update then ends without an error.
    SQLite::Statement q(_db.sql(), updateStatement(field));
    q.bind(1, value);
    q.bind(2, uid);
    q.exec();
}

void Accounts::clearNeedRbi(int uid)
{
    SQLite::Statement q(_db.sql(), "UPDATE accounts SET need_rbi = 0 WHERE uid = ?");
    q.bind(1, uid);
    q.exec();
}

int Accounts::withdrawalsLeft(int uid)
{
    const std::int64_t today = Clock::indiaDay(_clock.now());
    // India midnight as a UTC timestamp: the day number times 86400 is midnight on the India
    // clock, and taking off the offset moves it to UTC. With an offset of 19800 seconds, day 20000
    // starts at 1728000000 - 19800 = 1727980200.
    const std::int64_t dayStart = today * 86400 - Clock::IndiaOffset;
    // The range is half-open, so an entry made exactly at midnight counts for the new day alone.
    // Only player, type and time are tested, so an entry counts whatever its outcome.
    SQLite::Statement q(_db.sql(),
        "SELECT COUNT(*) FROM transactions WHERE uid = ? AND order_type = 2 AND created_at >= ? "
        "AND created_at < ?");
    q.bind(1, uid);
    q.bind(2, dayStart);
    q.bind(3, dayStart + 86400);
    // COUNT yields one row even when nothing matches, so there is no empty result to handle.
    q.executeStep();
    // Stays at 0 when the day already holds more entries than the limit: a limit of 3 with 5
    // entries gives 0, not -2.
    return std::max(0, _withdrawLimit - q.getColumn(0).getInt());
}

bool Accounts::isMobileNo(const std::string& text)
{
    // The length test must come first, because it guarantees that index 2 exists. 919876543210
    // passes, while 915876543210 fails on its third character.
    if (text.size() != 12 || text.compare(0, 2, "91") != 0 || text[2] < '6' || text[2] > '9')
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Accounts::absoluteUrl(const std::string& stored, const QString& origin)
{
    // Only paths starting with a slash get the origin in front; an empty value or a full URL is
    // returned unchanged.
    if (stored.empty() || stored.front() != '/')
        return stored;
    return origin.toStdString() + stored;
}

nlohmann::json Accounts::profile(int uid, const QString& origin)
{
    SQLite::Statement q(_db.sql(),
        "SELECT uid, status, mobile_no, email, name, img, gender, level, exp, deposit, winnings, "
        "cashback, total_deposit, total_withdraw, created_at, need_rbi, rbi_mode "
        "FROM accounts WHERE uid = ?");
    q.bind(1, uid);
    // A missing row is reported as Unauthorized rather than NotFound, so the caller sees a sign-in
    // problem.
    if (!q.executeStep())
        throw ApiError(ApiError::Kind::Unauthorized, "This account no longer exists");
    const int level = q.getColumn(7).getInt();
    // `withdraw_limit` holds 0 only until the count is filled in below. `exp_top` grows by 1000 a
    // level: 1000 at level 0, 4000 at level 3. A NULL `rbi_mode` stays a JSON null instead of
    // becoming an empty text.
    nlohmann::json p = {
        { "uid", q.getColumn(0).getInt() },
        { "status", q.getColumn(1).getInt() },
        { "username", "user" + std::to_string(uid) },
        { "mobile_no", q.getColumn(2).getString() },
        { "email", q.getColumn(3).getString() },
        { "name", q.getColumn(4).getString() },
        { "img", absoluteUrl(q.getColumn(5).getString(), origin) },
        { "gender", q.getColumn(6).getInt() },
        { "level", level },
        { "exp", q.getColumn(8).getInt() },
        { "exp_top", 1000 * (level + 1) },
        { "deposit", q.getColumn(9).getInt64() },
        { "winnings", q.getColumn(10).getInt64() },
        { "cashback", q.getColumn(11).getInt64() },
        { "total_deposit", q.getColumn(12).getInt64() },
        { "total_withdraw", q.getColumn(13).getInt64() },
        { "withdraw_limit", 0 },
        { "current_state", "online" },
        { "google_id", nullptr },
        { "facebook_id", nullptr },
        { "created_at", q.getColumn(14).getInt64() },
        { "need_rbi", q.getColumn(15).getInt() },
        { "pay_mode", "CASH" },
        { "rbi_mode",
            q.getColumn(16).isNull() ? nlohmann::json()
                                     : nlohmann::json(q.getColumn(16).getString()) },
        { "freshChatTag", nullptr },
        { "tags", q.getColumn(12).getInt64() > 0 ? "depositor" : "new_player" },
    };
    // Every column has been copied by now, so the read can be ended before `withdrawalsLeft` runs
    // its own query.
    q.reset();
    p["withdraw_limit"] = withdrawalsLeft(uid);
    return p;
}
