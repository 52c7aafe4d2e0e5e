/*
 * Routes requests through the router's own tables instead of QHttpServer's rules. QHttpServer
 * passes whatever its rules leave over to the missing handler, which leads to dispatch(); that
 * picks a route, checks the method and answers at once or through a coroutine. Exceptions from
 * handlers end as a logged 500 on both ways.
 */
#include "sandbox/HttpRouter.h"

#include <QDebug>
#include <QHostAddress>
#include <QHttpServerResponder>
#include <QTcpSocket>

namespace {

// Parameters by value: the frame outlives the request's handling and maybe the router.
QCoro::Task<> answerLater(
    QString path, QCoro::Task<QHttpServerResponse> pending, QHttpServerResponder responder)
{
    // Taken before the wait, because the socket may be destroyed during it; the QPointer then
    // reads as null.
    const QPointer<QTcpSocket> socket = responder.socket();
    std::optional<QHttpServerResponse> response;
    try {
        // An exception thrown inside the handler's coroutine comes out at this co_await, so the
        // catch below covers the time after its suspensions as well.
        response.emplace(co_await std::move(pending));
    } catch (const std::exception& e) {
        qWarning().noquote() << "sandbox:" << path << "failed:" << e.what();
        response.emplace(HttpRouter::text("text/plain; charset=utf-8", "Server error\n", 500));
    }
    // A client that has gone has nobody to answer; its socket may be gone too.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        co_return;
    std::move(*response).write(std::move(responder));
}

} // namespace

HttpRouter::HttpRouter(QObject* parent)
    : QObject(parent)
{
    _server.setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            dispatch(request, std::move(responder));
        });
}

quint16 HttpRouter::listen(quint16 port, const ConnectionGuard::Limits& limits)
{
    // The guard must listen before it is bound to the HTTP server. On failure it is deleted and
    // the port and guard keep their earlier values.
    auto* guard = new ConnectionGuard(limits, this);
    if (!guard->listen(QHostAddress::LocalHost, port)) {
        delete guard;
        return 0;
    }
    _server.bind(guard); // the HTTP server takes it over
    // A QPointer, since the HTTP server owns the guard from here on; guard() gives null once it is
    // destroyed.
    _guard = guard;
    _port = guard->serverPort();
    return _port;
}

QString HttpRouter::origin() const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(_port);
}

void HttpRouter::route(Methods methods, const QString& path, Handler handler)
{
    // The hash holds one route per path, so registering a path again replaces the earlier route
    // even if the methods differ.
    _exact.insert(path, Route { methods, std::move(handler), {} });
}

void HttpRouter::routeAsync(Methods methods, const QString& path, AsyncHandler handler)
{
    _exact.insert(path, Route { methods, {}, std::move(handler) });
}

void HttpRouter::routePrefix(Methods methods, const QString& prefix, Handler handler)
{
    // When the same prefix is registered twice the first one wins, since the stable sort keeps
    // their order; with exact paths the last one wins.
    _prefixes.emplace_back(prefix, Route { methods, std::move(handler), {} });
    // Longest first, so that the most specific prefix wins.
    std::stable_sort(_prefixes.begin(), _prefixes.end(),
        [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

void HttpRouter::acceptWebSocket(const QString& path)
{
    // QHttpServer takes an upgrade only on a path that one of its own rules matches; the rule
    // must write nothing for the upgrade request itself.
    _server.route(
        path, [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            if (isWebSocketUpgrade(request))
                return;
            dispatch(request, std::move(responder));
        });
}

QByteArray HttpRouter::headerValue(const QHttpServerRequest& request, const QByteArray& name)
{
    // Names compare without regard to case and the first match is returned; a missing header and
    // an empty one look the same to the caller.
    for (const auto& [key, value] : request.headers())
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

bool HttpRouter::asksForWebSocket(const QHttpServerRequest& request)
{
    return headerValue(request, "upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

bool HttpRouter::isWebSocketUpgrade(const QHttpServerRequest& request)
{
    if (!asksForWebSocket(request))
        return false;
    // The header may be a list, such as "keep-alive, Upgrade", so each entry is trimmed and
    // compared by itself.
    for (const QByteArray& token : headerValue(request, "connection").split(','))
        if (token.trimmed().compare("upgrade", Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QHttpServerResponse HttpRouter::text(const QByteArray& mime, const QByteArray& body, int status)
{
    QHttpServerResponse response(mime, body, static_cast<QHttpServerResponse::StatusCode>(status));
    response.addHeader("Cache-Control", "no-store");
    return response;
}

void HttpRouter::dispatch(const QHttpServerRequest& request, QHttpServerResponder&& responder)
{
    // The path alone decides; the query plays no part in the choice.
    const QString path = request.url().path();
    const Route* found = nullptr;
    // An exact match is final: if its methods don't fit, the answer is 405 even where a prefix
    // route would have taken the request. `found` points into the tables, so a handler must not
    // register routes while it runs.
    if (auto it = _exact.constFind(path); it != _exact.cend()) {
        found = &*it;
    } else {
        for (const auto& [prefix, route] : _prefixes) {
            if (path.startsWith(prefix)) {
                found = &route;
                break;
            }
        }
    }
    if (!found) {
        text("text/plain; charset=utf-8", "Not found\n", 404).write(std::move(responder));
        return;
    }
    if (!(found->methods & request.method())) {
        text("text/plain; charset=utf-8", "Method not allowed\n", 405).write(std::move(responder));
        return;
    }
    if (found->async) {
        // The returned task is not kept; the coroutine runs on by itself, which is why it owns its
        // path and responder.
        answerLater(path, found->async(request), std::move(responder));
        return;
    }
    try {
        found->handler(request).write(std::move(responder));
    } catch (const std::exception& e) {
        // A fault in one page must not take the server down.
        qWarning().noquote() << "sandbox:" << path << "failed:" << e.what();
        // The responder is still unused when the handler threw, because it is handed over only
        // after the handler has returned.
        text("text/plain; charset=utf-8", "Server error\n", 500).write(std::move(responder));
    }
}
