/*
 * Registers operations as routes under "/api/" and turns whatever they return or throw into the
 * JSON envelope. Each request becomes a Call, which passes through admit, then the operation, then
 * answer or refusal. Synchronous operations go through add, which also wraps those covered by
 * RequestOnce, while asynchronous ones go through postAsync and runAsync. The uid that admit sets
 * on the Call's ApiRequest and the message an operation leaves there are how the steps share
 * results.
 */
#include "sandbox/RestApi.h"

#include "sandbox/ApiError.h"
#include "sandbox/HttpRouter.h"
#include "sandbox/RequestOnce.h"
#include "sandbox/Tokens.h"

#include <QDebug>

namespace {

const QByteArray kJson = "application/json";

} // namespace

RestApi::RestApi(HttpRouter& router, Tokens& tokens, RequestOnce& once)
    : _router(router)
    , _tokens(tokens)
    , _once(once)
{
    // The route lambda uses no member, and unlike refusal it passes 404 as the reply's own status
    // as well as in the envelope.
    _router.routePrefix(QHttpServerRequest::Method::AnyKnown, QStringLiteral("/api/"),
        [](const QHttpServerRequest& request) {
            qInfo().noquote() << "sandbox: unknown operation" << request.url().path();
            return HttpRouter::text(
                kJson, envelope(false, 1004, 404, nullptr, "Unknown operation"), 404);
        });
}

void RestApi::get(const char* path, Access access, Operation operation)
{
    add(path, "GET", access, std::move(operation));
}

void RestApi::post(const char* path, Access access, Operation operation)
{
    add(path, "POST", access, std::move(operation));
}

QByteArray RestApi::envelope(
    bool succ, int code, int status, const nlohmann::json& data, const std::string& msg)
{
    // Members in the envelope's documented order.
    nlohmann::ordered_json reply;
    reply["succ"] = succ;
    reply["code"] = code;
    reply["status"] = status;
    // Only the five outer members keep the order written here; the keys inside data were already
    // sorted by name, as nlohmann::json stores them.
    reply["data"] = nlohmann::ordered_json(data);
    reply["msg"] = msg;
    // Texts from the database are valid UTF-8, but a replacement keeps one bad byte from
    // turning a reply into an exception.
    return QByteArray::fromStdString(
        reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

// One request as it goes through the REST layer.
struct RestApi::Call {
    Call(const QHttpServerRequest& request, const QString& origin,
        QHttpServerRequest::Method wanted, const char* method, Access access, const QString& path)
        : api(request, origin)
        , method(request.method())
        , wanted(wanted)
        , verb(method)
        , access(access)
        , path(path)
    {
    }
    ApiRequest api;
    QHttpServerRequest::Method method;
    QHttpServerRequest::Method wanted;
    const char* verb;
    Access access;
    QString path;
};

void RestApi::admit(Call& call) const
{
    // Routes are registered for any known method, so a wrong one arrives here and is refused with
    // an envelope like other errors.
    if (call.method != call.wanted)
        throw ApiError(ApiError::Kind::BadRequest, "Method not allowed");
    if (call.access == Access::Player) {
        const auto uid = _tokens.resolve(call.api.header("x-access-token").toStdString());
        if (!uid)
            throw ApiError(ApiError::Kind::Unauthorized,
                "Please sign in again: the session is missing or has expired");
        // Player operations read this uid through the request, so it must be set before they run.
        // For a Public operation no token is looked up and no uid is set here.
        call.api.setUid(*uid);
    }
}

QHttpServerResponse RestApi::answer(const Call& call, const nlohmann::json& data)
{
    qInfo().noquote() << "sandbox:" << call.verb << call.path << "-> ok";
    // The message is read after the operation has finished, so one set during the run, or restored
    // by a RequestOnce replay, reaches the player.
    return HttpRouter::text(kJson, envelope(true, 0, 200, data, call.api.message()));
}

QHttpServerResponse RestApi::refusal(const Call& call, std::exception_ptr error)
{
    std::string outcome;
    QByteArray body;
    try {
        // Rethrowing lets the catch clauses sort the error by type. The json clause must precede
        // std::exception, its base class, or malformed input would be reported as a server error.
        // Only an ApiError's text goes to the player; the other two are logged in full and
        // answered with a fixed sentence.
        std::rethrow_exception(error);
    } catch (const ApiError& e) {
        outcome = "refused: " + std::string(e.what());
        body = envelope(false, e.code(), e.status(), nullptr, e.what());
    } catch (const nlohmann::json::exception& e) {
        outcome = "refused (json): " + std::string(e.what());
        body = envelope(false, 1001, 400, nullptr, "Malformed request");
    } catch (const std::exception& e) {
        outcome = "failed: " + std::string(e.what());
        body = envelope(false, 1007, 500, nullptr, "Server error, please try again");
    }
    qInfo().noquote() << "sandbox:" << call.verb << call.path << "->"
                      << QString::fromStdString(outcome);
    return HttpRouter::text(kJson, body);
}

namespace {

// Wraps a response that is already known in a task, so that an early refusal has the same return
// type as runAsync.
QCoro::Task<QHttpServerResponse> ready(QHttpServerResponse response)
{
    co_return response;
}

} // namespace

void RestApi::add(const char* path, const char* method, Access access, Operation operation)
{
    // The QByteArray compares the text, where two const char pointers would compare addresses.
    // Anything but "POST" is registered as a GET.
    const auto wanted = QByteArray(method) == "POST" ? QHttpServerRequest::Method::Post
                                                     : QHttpServerRequest::Method::Get;
    const QString fullPath = QStringLiteral("/api/") + QLatin1String(path);
    // Guarding the operation itself, not the route, means admit still runs first: a repeated
    // request needs a valid session before it gets its stored outcome.
    if (_once.covers(path))
        operation = _once.guard(std::move(operation));
    _router.route(QHttpServerRequest::Method::AnyKnown, fullPath,
        [this, wanted, method, access, operation = std::move(operation), fullPath](
            const QHttpServerRequest& request) {
            Call call(request, _router.origin(), wanted, method, access, fullPath);
            try {
                admit(call);
                // Building the reply is inside the try as well, so an exception thrown while doing
                // so also becomes a refusal.
                return answer(call, operation(call.api));
            } catch (...) {
                return refusal(call, std::current_exception());
            }
        });
}

void RestApi::postAsync(const char* path, Access access, AsyncOperation operation)
{
    const QString fullPath = QStringLiteral("/api/") + QLatin1String(path);
    _router.routeAsync(QHttpServerRequest::Method::AnyKnown, fullPath,
        [this, access, operation = std::move(operation), fullPath](
            const QHttpServerRequest& request) -> QCoro::Task<QHttpServerResponse> {
            // The Call is built before any suspension, while the server's request object is still
            // valid, and is shared so that the coroutine can keep it alive.
            auto call = std::make_shared<Call>(request, _router.origin(),
                QHttpServerRequest::Method::Post, "POST", access, fullPath);
            try {
                admit(*call);
            } catch (...) {
                return ready(refusal(*call, std::current_exception()));
            }
            return runAsync(std::move(call), operation);
        });
}

// Everything the frame needs is its own: the operation may outlive the server, which it finds
// out by an exception.
QCoro::Task<QHttpServerResponse> RestApi::runAsync(
    std::shared_ptr<Call> call, AsyncOperation operation)
{
    std::exception_ptr error;
    try {
        // The operation receives a reference into the Call, which stays valid across suspensions
        // because this frame holds the shared pointer.
        const nlohmann::json data = co_await operation(call->api);
        co_return answer(*call, data);
    } catch (...) {
        // The exception pointer keeps the error alive after the handler ends, so refusal can
        // rethrow it outside.
        error = std::current_exception();
    }
    co_return refusal(*call, error);
}
