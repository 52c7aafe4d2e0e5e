#pragma once

#include "tests/support/WaitUntil.h"

#include <QByteArray>
#include <QString>
#include <QWebSocket>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

// A bare hub client for protocol tests: negotiates, opens the socket, sends any bytes it is
// given, and keeps every record the server sends. Waits are bounded and run the event loop.
class HubTestClient {
public:
    using Json = nlohmann::json;

    struct Reply {
        int status = 0;
        QByteArray body;
    };

    explicit HubTestClient(QString origin);

    // POST "/pvp/battle/negotiate" + `query`.
    Reply negotiate(const QString& query = QStringLiteral("?negotiateVersion=1"));
    // Negotiates (v1) and opens the socket with the token; true once the socket is open.
    bool open();
    // Opens "/pvp/battle" + `query`; true once the socket is open.
    bool openAt(const QString& query);
    // open(), the JSON handshake and its "{}" reply.
    bool connect();

    void sendText(const QByteArray& text);
    void send(const Json& record);
    // An invocation with an id; returns the completion that answers it (null on time-out).
    Json call(const std::string& method, Json arguments);

    // Waits for a record (from the index given on) that `match` accepts; returns its index.
    int waitFor(const std::function<bool(const Json&)>& match, int from = 0, int timeoutMs = 5000);
    bool waitClosed(int timeoutMs = 5000);

    const std::vector<Json>& records() const { return _records; }
    bool isClosed() const { return _closed; }
    QWebSocket& socket() { return _socket; }

    static bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000)
    {
        return ::waitUntil(condition, timeoutMs);
    }
    // The HTTP status the server answers a WebSocket upgrade of `target` with.
    // `connection`: the Connection header sent with the upgrade (empty: none).
    static int upgradeStatus(
        const QString& origin, const QString& target, const QByteArray& connection = "Upgrade");

private:
    void onText(const QString& text);

    QString _origin;
    QWebSocket _socket;
    QByteArray _tail;
    std::vector<Json> _records;
    bool _closed = false;
    int _nextId = 0;
};
