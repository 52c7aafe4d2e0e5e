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
    reply["data"] = nlohmann::ordered_json(data);
    reply["msg"] = msg;
    // Texts from the database are valid UTF-8, but a replacement keeps one bad byte from
    // turning a reply into an exception.
    return QByteArray::fromStdString(
        reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void RestApi::add(const char* path, const char* method, Access access, Operation operation)
{
    const auto wanted = QByteArray(method) == "POST" ? QHttpServerRequest::Method::Post
                                                     : QHttpServerRequest::Method::Get;
    const QString fullPath = QStringLiteral("/api/") + QLatin1String(path);
    if (_once.covers(path))
        operation = _once.guard(std::move(operation));
    _router.route(QHttpServerRequest::Method::AnyKnown, fullPath,
        [this, wanted, method, access, operation = std::move(operation), fullPath](
            const QHttpServerRequest& request) {
            ApiRequest api(request, _router.origin());
            std::string outcome = "ok";
            QByteArray body;
            try {
                if (request.method() != wanted)
                    throw ApiError(ApiError::Kind::BadRequest, "Method not allowed");
                if (access == Access::Player) {
                    const auto uid = _tokens.resolve(api.header("x-access-token").toStdString());
                    if (!uid)
                        throw ApiError(ApiError::Kind::Unauthorized,
                            "Please sign in again: the session is missing or has expired");
                    api.setUid(*uid);
                }
                const nlohmann::json data = operation(api);
                body = envelope(true, 0, 200, data, api.message());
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
            qInfo().noquote() << "sandbox:" << method << fullPath << "->"
                              << QString::fromStdString(outcome);
            return HttpRouter::text(kJson, body);
        });
}
