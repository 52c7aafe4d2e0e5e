#include "sandbox/Database.h"

#include "sandbox/DbTransaction.h"

#include <QFile>
#include <SQLiteCpp/Statement.h>
#include <stdexcept>

namespace {

// Version 1 of the schema. Money columns are whole paise except the order columns `amount`,
// `tax_amount` and `commission`, which are rupees as the orders carry them.
const char* const kSchemaV1[] = {
    R"(CREATE TABLE config (key TEXT PRIMARY KEY, value TEXT NOT NULL))",
    R"(CREATE TABLE accounts (
        uid INTEGER PRIMARY KEY,
        mobile_no TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        name TEXT NOT NULL,
        img TEXT NOT NULL,
        email TEXT NOT NULL DEFAULT '',
        status INTEGER NOT NULL DEFAULT 0,
        gender INTEGER NOT NULL DEFAULT 0,
        level INTEGER NOT NULL DEFAULT 0,
        exp INTEGER NOT NULL DEFAULT 0,
        deposit INTEGER NOT NULL DEFAULT 0 CHECK (deposit >= 0),
        winnings INTEGER NOT NULL DEFAULT 0 CHECK (winnings >= 0),
        cashback INTEGER NOT NULL DEFAULT 0 CHECK (cashback >= 0),
        total_deposit INTEGER NOT NULL DEFAULT 0,
        total_withdraw INTEGER NOT NULL DEFAULT 0,
        need_rbi INTEGER NOT NULL DEFAULT 0,
        rbi_mode TEXT,
        tags TEXT NOT NULL DEFAULT '',
        channel TEXT NOT NULL DEFAULT '',
        phone_info TEXT NOT NULL DEFAULT '',
        campaign_tag TEXT NOT NULL DEFAULT '',
        created_at INTEGER NOT NULL))",
    R"(CREATE TABLE tokens (
        digest TEXT PRIMARY KEY,
        uid INTEGER NOT NULL REFERENCES accounts(uid),
        created_at INTEGER NOT NULL,
        expires_at INTEGER NOT NULL))",
    R"(CREATE INDEX tokens_uid ON tokens(uid))",
    R"(CREATE TABLE pins (
        pin_id TEXT PRIMARY KEY,
        mobile_no TEXT NOT NULL,
        purpose TEXT NOT NULL,
        uid INTEGER,
        created_at INTEGER NOT NULL,
        attempts INTEGER NOT NULL DEFAULT 0,
        used INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE INDEX pins_mobile ON pins(mobile_no, purpose, created_at))",
    R"(CREATE TABLE kyc (
        uid INTEGER PRIMARY KEY REFERENCES accounts(uid),
        status INTEGER NOT NULL DEFAULT 0,
        address_status INTEGER NOT NULL DEFAULT 0,
        mobile_no TEXT NOT NULL DEFAULT '',
        email_addr TEXT NOT NULL DEFAULT '',
        pan_number TEXT NOT NULL DEFAULT '',
        pan_img TEXT NOT NULL DEFAULT '',
        aadhaar_number TEXT NOT NULL DEFAULT '',
        aadhaar_img TEXT NOT NULL DEFAULT '',
        address_type INTEGER NOT NULL DEFAULT -1,
        address_id TEXT NOT NULL DEFAULT '',
        address_img TEXT NOT NULL DEFAULT '',
        address_detail TEXT NOT NULL DEFAULT '',
        full_name TEXT NOT NULL DEFAULT '',
        dob TEXT NOT NULL DEFAULT '',
        state TEXT NOT NULL DEFAULT '',
        pan_submitted_at INTEGER,
        address_submitted_at INTEGER))",
    R"(CREATE TABLE transactions (
        id TEXT PRIMARY KEY,
        uid INTEGER NOT NULL REFERENCES accounts(uid),
        reason INTEGER NOT NULL,
        deposit INTEGER NOT NULL DEFAULT 0,
        winnings INTEGER NOT NULL DEFAULT 0,
        bonus INTEGER NOT NULL DEFAULT 0,
        source_id TEXT,
        created_at INTEGER NOT NULL,
        order_type INTEGER,
        order_status INTEGER,
        status_msg TEXT,
        amount INTEGER,
        tax_amount REAL,
        commission REAL,
        mobile_no TEXT,
        email_addr TEXT,
        pay_account TEXT,
        pay_mode TEXT,
        settled_at INTEGER))",
    R"(CREATE INDEX transactions_uid ON transactions(uid, created_at))",
    R"(CREATE TABLE message_templates (
        seq INTEGER PRIMARY KEY,
        name TEXT NOT NULL,
        details TEXT NOT NULL,
        type INTEGER NOT NULL,
        reward INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE messages (
        id TEXT PRIMARY KEY,
        uid INTEGER NOT NULL REFERENCES accounts(uid),
        name TEXT NOT NULL,
        details TEXT NOT NULL,
        type INTEGER NOT NULL,
        reward INTEGER NOT NULL DEFAULT 0,
        done INTEGER NOT NULL DEFAULT 0,
        created_at INTEGER NOT NULL))",
    R"(CREATE INDEX messages_uid ON messages(uid))",
    R"(CREATE TABLE activity_records (
        uid INTEGER NOT NULL REFERENCES accounts(uid),
        activity_id INTEGER NOT NULL,
        count INTEGER NOT NULL,
        ts INTEGER NOT NULL,
        PRIMARY KEY (uid, activity_id)))",
    R"(CREATE TABLE invoices (
        digest TEXT PRIMARY KEY,
        uid INTEGER NOT NULL REFERENCES accounts(uid),
        created_at INTEGER NOT NULL))",
    R"(CREATE TABLE avatars (
        id TEXT PRIMARY KEY,
        uid INTEGER NOT NULL REFERENCES accounts(uid),
        mime TEXT NOT NULL,
        data BLOB NOT NULL,
        created_at INTEGER NOT NULL))",
};

// Version 2: the table stakes not settled yet, each with the amounts it took (negative, as in
// its ledger entry).
const char* const kSchemaV2[] = {
    R"(CREATE TABLE open_stakes (
        entry_id TEXT PRIMARY KEY REFERENCES transactions(id),
        uid INTEGER NOT NULL REFERENCES accounts(uid),
        deposit INTEGER NOT NULL,
        winnings INTEGER NOT NULL))",
};

// In WAL mode committed changes can sit in the -wal file until they are copied into the main one,
// and -shm indexes that log, so the three have to go together.
void removeDatabaseFiles(const QString& file)
{
    for (const QString& suffix : { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") }) {
        const QString path = file + suffix;
        // QFile::remove also returns false for a missing file, so without the exists test an
        // absent -wal would count as a failure.
        if (QFile::exists(path) && !QFile::remove(path))
            throw std::runtime_error("cannot remove " + path.toStdString());
    }
}

} // namespace

// SQLite errors, including those raised in migrate or the seed, are rethrown with the file name.
// Other exceptions pass unchanged, among them the one for a newer schema.
Database::Database(const QString& file, bool reset, const Seed& seed)
{
    // Removal has to come before the open, or the connection would be using files that are being
    // deleted.
    if (reset)
        removeDatabaseFiles(file);
    try {
        _db = std::make_unique<SQLite::Database>(
            file.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Set first, so that the statements below wait up to 5000 ms for another connection's lock
        // instead of failing at once.
        _db->setBusyTimeout(5000);
        // WAL mode is remembered in the file, while synchronous and foreign_keys belong to the
        // connection and must be set on every open.
        _db->exec("PRAGMA journal_mode = WAL");
        _db->exec("PRAGMA synchronous = FULL");
        _db->exec("PRAGMA foreign_keys = ON");
        migrate(seed);
    } catch (const SQLite::Exception& e) {
        throw std::runtime_error("cannot open database " + file.toStdString() + ": " + e.what());
    }
}

// A new file reports version 0 and gets both lists and the seed, a version 1 file gets kSchemaV2
// alone and keeps its rows, and a version 2 file is left as it is.
void Database::migrate(const Seed& seed)
{
    const int version = _db->execAndGet("PRAGMA user_version").getInt();
    if (version > SchemaVersion)
        throw std::runtime_error(
            "the database was written by a newer sandbox (schema " + std::to_string(version) + ")");
    if (version == SchemaVersion)
        return;
    // The tables, the version number and the seed data share this savepoint. An exception from any
    // of them undoes the lot, and the next open starts again from the old version.
    DbTransaction tx(*_db);
    if (version < 1) {
        for (const char* statement : kSchemaV1)
            _db->exec(statement);
    }
    // No version test is needed while SchemaVersion is 2, since only versions 0 and 1 get this
    // far. A third version would need one here, or a version 2 file would fail on the existing
    // table.
    for (const char* statement : kSchemaV2)
        _db->exec(statement);
    _db->exec("PRAGMA user_version = " + std::to_string(SchemaVersion));
    // version still holds the number read at the start, so an upgraded file is not seeded again.
    if (version < 1)
        seed(*this);
    tx.commit();
}

// A missing key throws rather than giving an empty text, so a row must be written before it is
// read.
std::string Database::configValue(const std::string& key)
{
    SQLite::Statement q(*_db, "SELECT value FROM config WHERE key = ?");
    q.bind(1, key);
    if (!q.executeStep())
        throw std::runtime_error("missing configuration " + key);
    return q.getColumn(0).getString();
}

// The key is the primary key, so OR REPLACE overwrites an existing row where a plain INSERT would
// fail.
void Database::setConfigValue(const std::string& key, const std::string& value)
{
    SQLite::Statement q(*_db, "INSERT OR REPLACE INTO config (key, value) VALUES (?, ?)");
    q.bind(1, key);
    q.bind(2, value);
    q.exec();
}
