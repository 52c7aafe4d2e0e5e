#pragma once

#include "engine/store/DeviceKey.h"

#include <QSet>
#include <QString>
#include <functional>
#include <memory>

namespace SQLite {
class Database;
}

namespace engine {

// Text values under text keys, persisted in one SQLite file (WAL, synchronous=FULL). Every write
// is its own committed transaction, so a value survives a kill at any moment after set() returns.
//
// Protected keys (credentials) are sealed with a device key kept in "<database>.key" beside the
// file; a plain value found under a protected key is read and written back sealed at once.
//
// Faults never stop the app: a store that cannot be opened (damaged file, no permission, a file
// written by a newer version) is left untouched and this run uses an empty store in memory; a
// protected value that cannot be unsealed reads as "". Each fault is reported to the log sink.
class KeyValueStore {
public:
    using LogSink = std::function<void(const QString&)>;

    static constexpr int schemaVersion = 1;
    static QSet<QString> defaultProtectedKeys();

    explicit KeyValueStore(const QString& databasePath, LogSink log = {},
        QSet<QString> protectedKeys = defaultProtectedKeys());
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // "" when the key is absent (or its protected value cannot be unsealed).
    QString get(const QString& key);
    void set(const QString& key, const QString& value);
    void remove(const QString& key);
    bool has(const QString& key);

    // False when this run fell back to the in-memory store.
    bool isPersistent() const { return _persistent; }

private:
    bool openFile(const QString& path);
    void openMemory();
    void createSchema();
    std::optional<QString> read(const QString& key);
    bool write(const QString& key, const QString& stored);

    LogSink _log;
    QSet<QString> _protected;
    std::unique_ptr<SQLite::Database> _db;
    std::unique_ptr<DeviceKey> _deviceKey;
    bool _persistent = false;
};

} // namespace engine
