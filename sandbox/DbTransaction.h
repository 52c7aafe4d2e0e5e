#pragma once

#include <SQLiteCpp/Database.h>

// A transaction that nests: a SQLite savepoint, released by commit() and rolled back (and
// released) when destroyed uncommitted, so that operations composed of other operations stay
// all-or-nothing.
class DbTransaction {
public:
    explicit DbTransaction(SQLite::Database& db);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    void commit();

private:
    SQLite::Database& _db;
    bool _done = false;
};
