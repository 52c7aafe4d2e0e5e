#pragma once

#include <QString>
#include <SQLiteCpp/Database.h>
#include <functional>
#include <memory>

// The sandbox's SQLite file: opened in WAL mode, its schema created or upgraded on open.
// Every statement elsewhere binds its values; the schema text here is the only fixed SQL run
// with exec().
class Database {
public:
    static constexpr int SchemaVersion = 2;

    using Seed = std::function<void(Database&)>;

    // Opens (or creates) `file`; with `reset` the file and its WAL are removed first. A new
    // schema is written together with `seed`'s data in one transaction, so that a database is
    // either complete or absent. Throws std::runtime_error when the file cannot be opened or
    // is from a newer schema.
    Database(const QString& file, bool reset, const Seed& seed);

    SQLite::Database& sql() { return *_db; }

    // Key/value rows of the configuration table (JSON texts).
    std::string configValue(const std::string& key);
    void setConfigValue(const std::string& key, const std::string& value);

private:
    void migrate(const Seed& seed);

    std::unique_ptr<SQLite::Database> _db;
};
