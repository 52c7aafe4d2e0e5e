#pragma once

#include "net/hub/HubConnectionOptions.h"
#include "net/hub/HubConnectionState.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

// The world's line to the game server: what the world needs of a hub connection. The app's
// link is a real hub connection (HubLink); a recorder wraps one, and a replay stands in for
// one, without the world telling them apart.
//
// The contract is the hub connection's: operations that wait are coroutines resumed from the
// event loop; handlers and signals run from the event loop; a link may be deleted at any time
// (operations still waiting then fail).
class WorldLink : public QObject {
    Q_OBJECT
public:
    // Receives a server call's arguments, always a JSON array.
    using Handler = std::function<void(const nlohmann::json& arguments)>;

    using QObject::QObject;

    virtual hub::HubConnectionState state() const = 0;
    // Connects; throws hub::HubError with the reason when it cannot.
    virtual QCoro::Task<void> start() = 0;
    // Closes on request; returns once closed.
    virtual QCoro::Task<void> stop() = 0;
    // Calls a server method (`arguments` a JSON array) and returns its result; throws
    // hub::HubError when it fails or the connection goes first.
    virtual QCoro::Task<nlohmann::json> invoke(QString method, nlohmann::json arguments) = 0;
    // Adds a handler for the server's calls of `method`.
    virtual void on(const QString& method, Handler handler) = 0;

signals:
    void reconnecting(const QString& error);
    void reconnected(const QString& connectionId);
    void closed(const QString& error);
    void errorOccurred(const QString& reason);
};

// Makes the link of one connection to the hub at `url`.
using WorldLinkFactory = std::function<std::unique_ptr<WorldLink>(
    const QUrl& url, const hub::HubConnectionOptions& options)>;
