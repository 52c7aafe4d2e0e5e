/*
 * Stores text by key in a SQLite table and seals the values of protected keys on the way. The
 * constructor settles the mode: a usable file gets a device key, anything else leads to a database
 * in memory without one. get() and set() test for that device key to decide whether sealing
 * applies, then use read() and write(), which handle the raw stored text. SQLite exceptions in
 * these operations are caught and logged, so callers see an absent value or a write that did not
 * happen.
 */
#include "engine/store/KeyValueStore.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace engine {

namespace {

// QString converts to std::string as UTF-8, the encoding that SQLite::Database expects for file
// names and text.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

void defaultLog(const QString& line)
{
    qWarning().noquote() << line;
}

} // namespace

QSet<QString> KeyValueStore::defaultProtectedKeys()
{
    return { QStringLiteral("access_token"), QStringLiteral("login_history_info") };
}

KeyValueStore::KeyValueStore(const QString& databasePath, LogSink log, QSet<QString> protectedKeys)
    : _log(log ? std::move(log) : LogSink(defaultLog))
    , _protected(std::move(protectedKeys))
{
    // The device key is given its path here, but its file is not touched until a protected value
    // is first sealed or opened.
    if (openFile(databasePath)) {
        _persistent = true;
        _deviceKey = std::make_unique<DeviceKey>(databasePath + QStringLiteral(".key"), _log);
    } else {
        // Nothing is kept at rest in memory, so values there need no sealing.
        openMemory();
    }
}

// Defined here because the header just declares SQLite::Database, and destroying the unique_ptr
// needs the full type.
KeyValueStore::~KeyValueStore() = default;

// The version, writability and damage checks come before the statements that change the file, so a
// refused database keeps its contents. On an early return the local handle closes it.
bool KeyValueStore::openFile(const QString& path)
{
    const QString fallback = QStringLiteral("; this run uses a temporary store and the file is "
                                            "left as it is");
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        // The last argument lets SQLite wait up to 2000 ms for a lock held by another connection
        // before it reports an error.
        auto db = std::make_unique<SQLite::Database>(
            utf8(path), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 2000);
        // A new file reports 0, which is below schemaVersion (1) and leads to createSchema()
        // further down. A file at 2 is refused.
        const int version = db->execAndGet("PRAGMA user_version").getInt();
        if (version > schemaVersion) {
            _log(QStringLiteral("store: %1 was written by a newer version of the app (schema %2, "
                                "this one knows %3)")
                     .arg(path)
                     .arg(version)
                     .arg(schemaVersion)
                + fallback);
            return false;
        }
        // SQLite may open a write-protected file read-only without an error, so this has to be
        // asked for.
        if (sqlite3_db_readonly(db->getHandle(), "main") == 1) {
            _log(QStringLiteral("store: %1 is not writable").arg(path) + fallback);
            return false;
        }
        // An intact database gives the single row "ok"; otherwise the first row describes a
        // problem and goes into the log.
        const std::string check = db->execAndGet("PRAGMA quick_check").getString();
        if (check != "ok") {
            _log(
                QStringLiteral("store: %1 is damaged (%2)").arg(path, QString::fromStdString(check))
                + fallback);
            return false;
        }
        db->exec("PRAGMA journal_mode=WAL");
        db->exec("PRAGMA synchronous=FULL");
        // Overwrites replaced values, so that a credential rewritten sealed leaves no plain copy.
        db->exec("PRAGMA secure_delete=ON");
        // createSchema() works on _db, so the handle is handed over first; if it throws, the catch
        // block resets _db before the fallback to memory.
        _db = std::move(db);
        if (version < schemaVersion)
            createSchema();
        return true;
    } catch (const std::exception& e) {
        _db.reset();
        _log(
            QStringLiteral("store: %1 cannot be opened (%2)").arg(path, QString::fromUtf8(e.what()))
            + fallback);
        return false;
    }
}

void KeyValueStore::openMemory()
{
    _db = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE);
    createSchema();
}

// Table and version number are committed together. If a statement throws, the transaction's
// destructor rolls back, so the version never claims a table that was not made.
void KeyValueStore::createSchema()
{
    SQLite::Transaction transaction(*_db);
    _db->exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    _db->exec("PRAGMA user_version = " + std::to_string(schemaVersion));
    transaction.commit();
}

// Gives the text as stored, still sealed for a protected key. An absent key and a failed query
// both give nullopt; just the failure is logged.
std::optional<QString> KeyValueStore::read(const QString& key)
{
    try {
        SQLite::Statement query(*_db, "SELECT value FROM kv WHERE key = ?");
        query.bind(1, utf8(key));
        if (!query.executeStep())
            return std::nullopt;
        return QString::fromStdString(query.getColumn(0).getString());
    } catch (const std::exception& e) {
        _log(QStringLiteral("store: reading \"%1\" failed (%2)")
                 .arg(key, QString::fromUtf8(e.what())));
        return std::nullopt;
    }
}

// Expects text in its final stored form; sealing is up to the caller. An existing row with the
// same key is replaced.
bool KeyValueStore::write(const QString& key, const QString& stored)
{
    // A single statement in autocommit mode is one transaction, synced before it returns.
    try {
        SQLite::Statement query(*_db, "INSERT OR REPLACE INTO kv (key, value) VALUES (?, ?)");
        query.bind(1, utf8(key));
        query.bind(2, utf8(stored));
        query.exec();
        return true;
    } catch (const std::exception& e) {
        _log(QStringLiteral("store: writing \"%1\" failed (%2)")
                 .arg(key, QString::fromUtf8(e.what())));
        return false;
    }
}

QString KeyValueStore::get(const QString& key)
{
    const std::optional<QString> stored = read(key);
    if (!stored)
        return {};
    // Without a device key the store is in memory and holds protected values plain, so they are
    // returned as they are.
    if (!_deviceKey || !_protected.contains(key))
        return *stored;
    if (DeviceKey::isSealed(*stored)) {
        if (std::optional<QString> plain = _deviceKey->open(*stored))
            return *plain;
        _log(QStringLiteral("store: the protected value of \"%1\" cannot be unsealed (damaged, or "
                            "sealed with another device key); it reads as empty")
                 .arg(key));
        // The sealed row is left in place, so has() still reports the key although it reads as
        // empty.
        return {};
    }
    // Written before protection existed: keep the value and protect it from now on.
    if (std::optional<QString> sealed = _deviceKey->seal(*stored))
        write(key, *sealed);
    // The caller gets the value even when sealing or rewriting failed; the row then stays plain
    // and the next get() tries again.
    return *stored;
}

void KeyValueStore::set(const QString& key, const QString& value)
{
    if (!_deviceKey || !_protected.contains(key)) {
        write(key, value);
        return;
    }
    if (std::optional<QString> sealed = _deviceKey->seal(value)) {
        write(key, *sealed);
        return;
    }
    // Never stored in the clear. The old value goes too, so that clearing a credential (logout)
    // still takes effect.
    _log(QStringLiteral("store: \"%1\" cannot be protected; it is not stored").arg(key));
    remove(key);
}

// Removing an absent key is no error: the statement simply matches no row.
void KeyValueStore::remove(const QString& key)
{
    try {
        SQLite::Statement query(*_db, "DELETE FROM kv WHERE key = ?");
        query.bind(1, utf8(key));
        query.exec();
    } catch (const std::exception& e) {
        _log(QStringLiteral("store: removing \"%1\" failed (%2)")
                 .arg(key, QString::fromUtf8(e.what())));
    }
}

// Checks for the row without unsealing it, so it does not need the device key.
bool KeyValueStore::has(const QString& key)
{
    return read(key).has_value();
}

} // namespace engine
