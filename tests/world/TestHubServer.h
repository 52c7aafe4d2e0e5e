#pragma once

#include "tests/net/HubPort.h"
#include "tests/support/WaitUntil.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A game-server hub on 127.0.0.1 (port chosen by the system) for the world's tests: it answers
// negotiate requests and the handshake, records every invocation the client makes and answers
// each one at once with the result 0 unless its method is held, then the test completes or
// fails it. Server calls are sent to the newest socket, each as one whole record.
class TestHubServer : public QObject {
    Q_OBJECT
public:
    struct Invocation {
        int socket = 0;
        std::string id;
        std::string target;
        nlohmann::json arguments;
        bool answered = false;
    };

    TestHubServer();
    ~TestHubServer() override;

    // The hub at `path` of this server, as the client is given it.
    QUrl url(const QString& path = QStringLiteral("/pvp/battle")) const;
    QString origin() const;

    // Held methods are recorded and left unanswered.
    void hold(const std::string& target) { _held.insert(target); }
    void release(const std::string& target) { _held.erase(target); }
    void complete(Invocation& invocation, const nlohmann::json& result = 0);
    void fail(Invocation& invocation, const std::string& error);
    // Negotiate requests are answered with this status (200: a new connection) or, while
    // held, left unanswered; ending the hold answers the waiting ones with the status then set.
    void setNegotiateStatus(int status) { _negotiateStatus = status; }
    void setHoldNegotiate(bool hold);
    int negotiateCount() const { return _negotiates; }

    std::deque<Invocation>& invocations() { return _invocations; }
    // The invocations of one method, in order.
    std::vector<Invocation*> calls(const std::string& target);
    Invocation* last(const std::string& target);

    int socketCount() const { return static_cast<int>(_sockets.size()); }
    // Sends a server call (no answer wanted) on the newest socket.
    void call(const std::string& method, const nlohmann::json& arguments);
    // Several calls in one WebSocket message.
    void callAll(const std::vector<std::pair<std::string, nlohmann::json>>& calls);
    // Drops the newest socket without a close frame.
    void drop();

    // Runs the event loop until `condition` holds or the time is up.
    static bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 3000)
    {
        return ::waitUntil(condition, timeoutMs);
    }

private:
    void onNegotiate(QTcpSocket* socket);
    void onWebSocket();
    void onText(int index, const QString& text);
    void send(int index, const std::string& records);
    void answerNegotiate(QTcpSocket* socket);

    QTcpServer _tcp;
    QWebSocketServer _ws;
    std::set<std::string> _held;
    int _negotiateStatus = 200;
    bool _holdNegotiate = false;
    int _negotiates = 0;
    QList<QPointer<QTcpSocket>> _heldNegotiates;
    std::deque<Invocation> _invocations; // stable addresses for calls()
    struct Socket {
        QPointer<QWebSocket> socket;
        bool handshaken = false;
    };
    std::vector<Socket> _sockets;
};
