/*
 * Runs a guarded operation and the insert of its outcome as one transaction, and answers a
 * repeated id from the stored row. The closure from guard calls run, which looks up the player and
 * request id in request_outcomes, then either replays the row or executes the operation. A replay
 * rebuilds what the first run gave: data and message on success, or an ApiError of the same kind
 * and text. RestApi::add wraps the paths that covers accepts, and its admit step has set the uid
 * before run needs it as a key.
 */
#include "sandbox/RequestOnce.h"

#include "sandbox/ApiError.h"
#include "sandbox/Database.h"
#include "sandbox/DbTransaction.h"

#include <QDebug>
#include <cctype>
#include <optional>

namespace {

constexpr std::size_t kMaxIdLength = 64;

bool wellFormedId(const std::string& id)
{
    if (id.empty() || id.size() > kMaxIdLength)
        return false;
    // The loop variable is unsigned because std::isalnum is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    for (const unsigned char c : id)
        if (!std::isalnum(c) && c != '-' && c != '_')
            return false;
    return true;
}

} // namespace

RequestOnce::RequestOnce(Database& db)
    : _db(db)
    , _paths { "wallet/withdraw/process", "order/recharge/web/link/get", "activities/collect",
        "email/status/update", "sandbox/grant" }
{
    // Kept apart from the main schema: created on first use, on any database version.
    _db.sql().exec(R"(CREATE TABLE IF NOT EXISTS request_outcomes (
        uid INTEGER NOT NULL,
        request_id TEXT NOT NULL,
        fingerprint TEXT NOT NULL,
        succ INTEGER NOT NULL,
        data TEXT NOT NULL,
        msg TEXT NOT NULL,
        kind INTEGER NOT NULL,
        PRIMARY KEY (uid, request_id)))");
}

bool RequestOnce::covers(const std::string& path) const
{
    return _paths.count(path) > 0;
}

RestApi::Operation RequestOnce::guard(RestApi::Operation operation)
{
    // The closure keeps this pointer, so the RequestOnce must outlive every route that holds a
    // guarded operation.
    return [this, operation = std::move(operation)](
               ApiRequest& request) { return run(request, operation); };
}

nlohmann::json RequestOnce::run(ApiRequest& request, const RestApi::Operation& operation)
{
    const std::string id = request.header(header).toStdString();
    if (id.empty())
        return operation(request);
    if (!wellFormedId(id))
        throw ApiError(ApiError::Kind::BadRequest, "Malformed request id");
    const std::string print = request.fingerprint();

    SQLite::Statement seen(_db.sql(),
        "SELECT fingerprint, succ, data, msg, kind FROM request_outcomes "
        "WHERE uid = ? AND request_id = ?");
    seen.bind(1, request.uid());
    seen.bind(2, id);
    if (seen.executeStep()) {
        // An id reused with another fingerprint belongs to a different request, so it is refused
        // instead of getting an unrelated outcome.
        if (seen.getColumn(0).getString() != print)
            throw ApiError(
                ApiError::Kind::Conflict, "This request id was already used for another request");
        qInfo().noquote() << "sandbox: repeated request" << QString::fromStdString(id)
                          << "answered with its first outcome";
        if (!seen.getColumn(1).getInt())
            throw ApiError(static_cast<ApiError::Kind>(seen.getColumn(4).getInt()),
                seen.getColumn(3).getString());
        request.setMessage(seen.getColumn(3).getString());
        return nlohmann::json::parse(seen.getColumn(2).getString());
    }

    std::optional<ApiError> refusal;
    {
        // A refusal is stored after this block ends, since a row inserted inside it would roll
        // back with the operation's changes. Exceptions other than ApiError leave run without a
        // stored row, so the same id executes the operation again next time.
        DbTransaction tx(_db.sql());
        try {
            nlohmann::json data = operation(request);
            store(request.uid(), id, print, true, data, request.message(), 0);
            tx.commit();
            return data;
        } catch (const ApiError& error) {
            refusal = error; // the operation's changes roll back first
        }
    }
    store(request.uid(), id, print, false, nullptr, refusal->what(), int(refusal->kind()));
    throw *refusal;
}

void RequestOnce::store(int uid, const std::string& id, const std::string& fingerprint, bool succ,
    const nlohmann::json& data, const std::string& msg, int kind)
{
    SQLite::Statement insert(_db.sql(),
        "INSERT INTO request_outcomes (uid, request_id, fingerprint, succ, data, msg, kind) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, uid);
    insert.bind(2, id);
    insert.bind(3, fingerprint);
    insert.bind(4, succ ? 1 : 0);
    // A refusal passes nullptr, which is stored as the text null and so satisfies the NOT NULL
    // column.
    insert.bind(5, data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    insert.bind(6, msg);
    insert.bind(7, kind);
    insert.exec();
}
