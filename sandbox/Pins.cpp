/*
 * Keeps each PIN as a database row that passes through three calls: send stores it, check
 * validates the code and counts misses, and use marks it used together with the caller's action.
 * use does not look at the code, so callers must run check first. The rows hold no code either,
 * because every PIN is compared with the one configured code.
 */
#include "sandbox/Pins.h"

#include "sandbox/ApiError.h"
#include "sandbox/Clock.h"
#include "sandbox/Crypto.h"
#include "sandbox/Database.h"
#include "sandbox/DbTransaction.h"

#include <QDebug>
#include <SQLiteCpp/Statement.h>

namespace {

const char* purposeName(Pins::Purpose purpose)
{
    return purpose == Pins::Purpose::Kyc ? "kyc" : "account";
}

} // namespace

Pins::Pins(Database& db, Clock& clock, std::string code, int perMinute)
    : _db(db)
    , _clock(clock)
    , _code(std::move(code))
    , _perMinute(perMinute)
{
}

std::string Pins::send(const std::string& mobileNo, Purpose purpose, std::optional<int> uid)
{
    const std::int64_t now = _clock.now();
    SQLite::Statement last(
        _db.sql(), "SELECT MAX(created_at) FROM pins WHERE mobile_no = ? AND purpose = ?");
    last.bind(1, mobileNo);
    last.bind(2, purposeName(purpose));
    // MAX over no rows still returns one row, holding NULL, so the null test is what recognises a
    // first request. For a PIN sent at 1000, a request at 1010 must wait 20 seconds and one at
    // 1030 passes.
    if (last.executeStep() && !last.getColumn(0).isNull()) {
        const std::int64_t wait = last.getColumn(0).getInt64() + CoolDown - now;
        if (wait > 0)
            throw ApiError(ApiError::Kind::TooMany,
                "Please wait " + std::to_string(wait) + " seconds before requesting another PIN");
    }
    // Counts the PINs of all numbers and purposes. With a limit of 10, the eleventh within 60
    // seconds is refused.
    SQLite::Statement recent(_db.sql(), "SELECT COUNT(*) FROM pins WHERE created_at > ?");
    recent.bind(1, now - 60);
    if (recent.executeStep() && recent.getColumn(0).getInt() >= _perMinute)
        throw ApiError(ApiError::Kind::TooMany,
            "Too many PIN requests right now, please try again in a minute");
    const std::string pinId = Crypto::randomHex(16);
    SQLite::Statement q(_db.sql(),
        "INSERT INTO pins (pin_id, mobile_no, purpose, uid, created_at) VALUES (?, ?, ?, ?, ?)");
    q.bind(1, pinId);
    q.bind(2, mobileNo);
    q.bind(3, purposeName(purpose));
    // Without a player the column is bound to NULL, and check then refuses the PIN to any caller
    // that names a player.
    if (uid)
        q.bind(4, *uid);
    else
        q.bind(4);
    q.bind(5, now);
    q.exec();
    // The sandbox's stand-in for the SMS gateway.
    qInfo().noquote() << "sandbox: PIN for" << QString::fromStdString(mobileNo) << "is"
                      << QString::fromStdString(_code)
                      << QStringLiteral("(%1)").arg(QLatin1String(purposeName(purpose)));
    return pinId;
}

std::string Pins::check(
    const std::string& pinId, const std::string& code, Purpose purpose, std::optional<int> uid)
{
    SQLite::Statement q(_db.sql(),
        "SELECT mobile_no, uid, created_at, attempts, used FROM pins WHERE pin_id = ? AND "
        "purpose = ?");
    q.bind(1, pinId);
    q.bind(2, purposeName(purpose));
    if (!q.executeStep())
        throw ApiError(ApiError::Kind::BadRequest, "Unknown PIN, please request a new one");
    const std::string mobileNo = q.getColumn(0).getString();
    const bool boundToOther = uid && (q.getColumn(1).isNull() || q.getColumn(1).getInt() != *uid);
    // A PIN created at 1000 is expired from 1600 on, the same boundary as in use().
    const bool expired = q.getColumn(2).getInt64() + Lifetime <= _clock.now();
    const int attempts = q.getColumn(3).getInt();
    const bool used = q.getColumn(4).getInt() != 0;
    // The values are copied out by now; the reset ends the read before the row may be updated
    // below.
    q.reset();
    if (boundToOther)
        throw ApiError(ApiError::Kind::BadRequest, "Unknown PIN, please request a new one");
    // Tested before the code is compared, so after five misses even the right code is refused.
    if (used || expired || attempts >= MaxAttempts)
        throw ApiError(
            ApiError::Kind::BadRequest, "This PIN is no longer valid, please request a new one");
    if (!Crypto::equal(code, _code)) {
        SQLite::Statement miss(
            _db.sql(), "UPDATE pins SET attempts = attempts + 1 WHERE pin_id = ?");
        miss.bind(1, pinId);
        miss.exec();
        throw ApiError(ApiError::Kind::BadRequest, "Wrong PIN");
    }
    return mobileNo;
}

void Pins::use(const std::string& pinId, const std::function<void()>& action)
{
    DbTransaction tx(_db.sql());
    // Repeats the conditions of check, because the PIN may have been used or have expired since.
    // Test and mark are one statement, so of two uses of the same PIN only one changes a row; the
    // other gets 0 and is refused.
    SQLite::Statement mark(_db.sql(),
        "UPDATE pins SET used = 1 WHERE pin_id = ? AND used = 0 AND created_at > ? AND "
        "attempts < ?");
    mark.bind(1, pinId);
    mark.bind(2, _clock.now() - Lifetime);
    mark.bind(3, MaxAttempts);
    if (mark.exec() != 1)
        throw ApiError(
            ApiError::Kind::BadRequest, "This PIN is no longer valid, please request a new one");
    // If the action throws, the commit is not reached and the mark is undone with it, which leaves
    // the PIN usable.
    action();
    tx.commit();
}
