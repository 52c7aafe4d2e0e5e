#include "sandbox/Inbox.h"

#include "sandbox/ApiError.h"
#include "sandbox/Clock.h"
#include "sandbox/Crypto.h"
#include "sandbox/Database.h"
#include "sandbox/DbTransaction.h"
#include "sandbox/Ledger.h"

#include <SQLiteCpp/Statement.h>

Inbox::Inbox(Database& db, Clock& clock, Ledger& ledger)
    : _db(db)
    , _clock(clock)
    , _ledger(ledger)
{
}

void Inbox::deliverWelcome(int uid)
{
    DbTransaction tx(_db.sql());
    SQLite::Statement templates(
        _db.sql(), "SELECT name, details, type, reward FROM message_templates ORDER BY seq");
    const std::int64_t now = _clock.now();
    while (templates.executeStep()) {
        SQLite::Statement q(_db.sql(),
            "INSERT INTO messages (id, uid, name, details, type, reward, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)");
        q.bind(1, Crypto::randomHex(8));
        q.bind(2, uid);
        q.bind(3, templates.getColumn(0).getString());
        q.bind(4, templates.getColumn(1).getString());
        q.bind(5, templates.getColumn(2).getInt());
        q.bind(6, templates.getColumn(3).getInt64());
        q.bind(7, now);
        q.exec();
    }
    tx.commit();
}

nlohmann::json Inbox::list(int uid)
{
    SQLite::Statement q(_db.sql(),
        "SELECT id, name, details, type FROM messages WHERE uid = ? AND done = 0 "
        "ORDER BY created_at DESC, rowid");
    q.bind(1, uid);
    nlohmann::json out = nlohmann::json::array();
    while (q.executeStep())
        out.push_back(
            { { "id", q.getColumn(0).getString() }, { "messageName", q.getColumn(1).getString() },
                { "messageDetails", q.getColumn(2).getString() },
                { "messageType", q.getColumn(3).getInt() } });
    return out;
}

Inbox::Opened Inbox::open(int uid, const std::string& messageId)
{
    DbTransaction tx(_db.sql());
    SQLite::Statement q(
        _db.sql(), "SELECT type, reward, done FROM messages WHERE id = ? AND uid = ?");
    q.bind(1, messageId);
    q.bind(2, uid);
    if (!q.executeStep())
        throw ApiError(ApiError::Kind::NotFound, "Unknown message");
    Opened opened;
    opened.type = q.getColumn(0).getInt();
    const std::int64_t reward = q.getColumn(1).getInt64();
    const bool done = q.getColumn(2).getInt() != 0;
    q.reset();
    if (done)
        throw ApiError(ApiError::Kind::Conflict,
            opened.type == RewardType ? "This reward has already been collected"
                                      : "This message has already been read");
    SQLite::Statement mark(_db.sql(), "UPDATE messages SET done = 1 WHERE id = ? AND uid = ?");
    mark.bind(1, messageId);
    mark.bind(2, uid);
    mark.exec();
    if (opened.type == RewardType && reward > 0) {
        Ledger::Entry e;
        e.uid = uid;
        e.reason = Ledger::InboxReward;
        e.bonus = reward;
        e.sourceId = messageId;
        _ledger.record(e, true);
        opened.reward = reward;
    }
    tx.commit();
    return opened;
}
