#pragma once

#include "sandbox/HubSession.h"

#include <QHash>
#include <QHttpServerResponse>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class HttpRouter;
class QHttpServerRequest;
class QTimer;

// The HTTP side of the game hub at `path`: "POST path/negotiate" hands out a connection (v1:
// a public connectionId and a secret connectionToken; v0: the id alone), and "GET path?id=..."
// upgrades to the WebSocket of that connection, once. An unknown id answers 404, an id whose
// socket is already open (or opening) 409; an upgrade without an id (a client that skips
// negotiation) gets a fresh connection. A negotiated connection that is not opened within the
// handshake time-out is forgotten. Each opened socket becomes a HubSession for `onSession`.
class HubEndpoint : public QObject {
    Q_OBJECT
public:
    using SessionHandler = std::function<void(std::unique_ptr<HubSession>)>;

    HubEndpoint(HttpRouter& router, const QString& path, const HubSession::Limits& limits,
        SessionHandler onSession, QObject* parent = nullptr);
    ~HubEndpoint() override;

private:
    enum class Stage { Negotiated, Upgrading, Open };
    struct Connection {
        QString connectionId;
        Stage stage = Stage::Negotiated;
        QTimer* expiry = nullptr;
    };

    QHttpServerResponse negotiate(const QHttpServerRequest& request);
    QHttpServerResponse refuse(const QHttpServerRequest& request) const;
    bool acceptsUpgrade(const QHttpServerRequest& request) const;
    void onUpgradeAccepted(const QHttpServerRequest& request);
    void onNewSockets();
    void forget(const QString& key);

    static QString idOf(const QHttpServerRequest& request);

    HttpRouter& _router;
    HubSession::Limits _limits;
    SessionHandler _onSession;
    // By the id the socket URL carries: the connectionToken (v1) or the connectionId (v0).
    QHash<QString, Connection> _connections;
};
