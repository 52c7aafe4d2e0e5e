#pragma once

#include "sandbox/ConnectionGuard.h"

#include <QCoroTask>
#include <QHash>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

// The one HTTP front of the sandbox, bound to 127.0.0.1 only. Handlers are found by exact path,
// else by the longest registered prefix; everything else is a 404. A WebSocket endpoint (the
// game hub) is declared with acceptWebSocket: upgrades on its path then arrive through
// server().newWebSocketConnection while ordinary requests on it are routed as usual.
class HttpRouter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<QHttpServerResponse(const QHttpServerRequest&)>;
    // Answers later: the request may be read until the first suspension only. The answer is
    // dropped when its client has gone meanwhile.
    using AsyncHandler = std::function<QCoro::Task<QHttpServerResponse>(const QHttpServerRequest&)>;
    using Methods = QHttpServerRequest::Methods;

    explicit HttpRouter(QObject* parent = nullptr);

    // Binds 127.0.0.1:`port` (0 picks a free port) behind a ConnectionGuard with `limits`;
    // returns the bound port, 0 on failure.
    quint16 listen(quint16 port, const ConnectionGuard::Limits& limits = {});
    // The guard in front, once listening.
    const ConnectionGuard* guard() const { return _guard; }
    quint16 port() const { return _port; }
    // "http://127.0.0.1:PORT" once listening.
    QString origin() const;

    void route(Methods methods, const QString& path, Handler handler);
    void routeAsync(Methods methods, const QString& path, AsyncHandler handler);
    // `prefix` ends with "/"; the handler sees the whole path.
    void routePrefix(Methods methods, const QString& prefix, Handler handler);
    void acceptWebSocket(const QString& path);

    QHttpServer& server() { return _server; }

    static QByteArray headerValue(const QHttpServerRequest& request, const QByteArray& name);
    // "Upgrade: websocket" with "Connection: Upgrade": the only form the WebSocket server takes.
    static bool isWebSocketUpgrade(const QHttpServerRequest& request);
    // "Upgrade: websocket" alone already asks for a WebSocket.
    static bool asksForWebSocket(const QHttpServerRequest& request);
    static QHttpServerResponse text(
        const QByteArray& mime, const QByteArray& body, int status = 200);

private:
    struct Route {
        Methods methods;
        Handler handler;
        AsyncHandler async; // instead of `handler`
    };

    void dispatch(const QHttpServerRequest& request, QHttpServerResponder&& responder);

    QHttpServer _server;
    QPointer<ConnectionGuard> _guard;
    QHash<QString, Route> _exact;
    std::vector<std::pair<QString, Route>> _prefixes;
    quint16 _port = 0;
};
