#include "sandbox/DbTransaction.h"

DbTransaction::DbTransaction(SQLite::Database& db)
    : _db(db)
{
    _db.exec("SAVEPOINT sandbox");
}

DbTransaction::~DbTransaction()
{
    if (_done)
        return;
    try {
        _db.exec("ROLLBACK TO sandbox");
        _db.exec("RELEASE sandbox");
    } catch (const SQLite::Exception&) {
        // Nothing more can be done from a destructor; the error that got us here is reported.
    }
}

void DbTransaction::commit()
{
    _db.exec("RELEASE sandbox");
    _done = true;
}
