/*
 * Issues, looks up, replaces and deletes login tokens in the tokens table. The plain token exists
 * only in what issue() returns, so every lookup digests the presented string again and compares
 * digests.
 */
#include "sandbox/Tokens.h"

#include "sandbox/Clock.h"
#include "sandbox/Crypto.h"
#include "sandbox/Database.h"
#include "sandbox/DbTransaction.h"

#include <SQLiteCpp/Statement.h>

Tokens::Tokens(Database& db, Clock& clock)
    : _db(db)
    , _clock(clock)
{
}

std::string Tokens::issue(int uid)
{
    const std::string token = Crypto::randomToken();
    const std::int64_t now = _clock.now();
    SQLite::Statement q(
        _db.sql(), "INSERT INTO tokens (digest, uid, created_at, expires_at) VALUES (?, ?, ?, ?)");
    q.bind(1, Crypto::tokenDigest(token));
    q.bind(2, uid);
    q.bind(3, now);
    // Lifetime is 30 x 86400 = 2592000. A token issued at 1000 expires at 2593000 and is refused
    // from that very moment, because resolve() asks for expires_at > now.
    q.bind(4, now + Lifetime);
    q.exec();
    return token;
}

std::optional<int> Tokens::resolve(const std::string& token)
{
    // Rejects impossible lengths before any digest or query is made.
    if (token.empty() || token.size() > 128)
        return std::nullopt;
    SQLite::Statement q(_db.sql(), "SELECT uid FROM tokens WHERE digest = ? AND expires_at > ?");
    q.bind(1, Crypto::tokenDigest(token));
    q.bind(2, _clock.now());
    if (!q.executeStep())
        return std::nullopt;
    return q.getColumn(0).getInt();
}

std::optional<std::pair<int, std::string>> Tokens::refresh(const std::string& token)
{
    // Lookup, deletion and reissue share one transaction; a token that is not live returns before
    // the commit.
    DbTransaction tx(_db.sql());
    const auto uid = resolve(token);
    if (!uid)
        return std::nullopt;
    SQLite::Statement drop(_db.sql(), "DELETE FROM tokens WHERE digest = ?");
    drop.bind(1, Crypto::tokenDigest(token));
    drop.exec();
    std::string fresh = issue(*uid);
    // Expired tokens of the player are of no use to anyone.
    SQLite::Statement prune(_db.sql(), "DELETE FROM tokens WHERE uid = ? AND expires_at <= ?");
    prune.bind(1, *uid);
    prune.bind(2, _clock.now());
    prune.exec();
    tx.commit();
    return std::make_pair(*uid, std::move(fresh));
}

void Tokens::revokeAll(int uid)
{
    SQLite::Statement q(_db.sql(), "DELETE FROM tokens WHERE uid = ?");
    q.bind(1, uid);
    q.exec();
}
