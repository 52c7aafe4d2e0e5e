/*
 * Takes a client from negotiation to an open hub session, tracked by one entry per id in a shared
 * table. negotiate() adds the entry with a running timer, an accepted upgrade moves it from
 * Negotiated to Upgrading, and the arriving socket moves it to Open and stops the timer. The entry
 * goes when the timer fires or the session is destroyed. Upgrades without an id pass through
 * without an entry.
 */
#include "sandbox/HubEndpoint.h"

#include "sandbox/Crypto.h"
#include "sandbox/HttpRouter.h"
#include "sandbox/HubUpgradeRule.h"

#include <QDebug>
#include <QHttpServerResponder>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <nlohmann/json.hpp>

namespace {

const QByteArray kJson = "application/json";
const QByteArray kText = "text/plain; charset=utf-8";

QHttpServerResponse json(const nlohmann::json& body)
{
    return HttpRouter::text(kJson, QByteArray::fromStdString(body.dump()));
}

} // namespace

// The handlers registered here keep `this`, so no request may reach the router once this object is
// gone.
HubEndpoint::HubEndpoint(HttpRouter& router, const QString& path, const HubSession::Limits& limits,
    SessionHandler onSession, QObject* parent)
    : QObject(parent)
    , _router(router)
    , _limits(limits)
    , _onSession(std::move(onSession))
{
    router.route(QHttpServerRequest::Method::AnyKnown, path + QStringLiteral("/negotiate"),
        [this](const QHttpServerRequest& request) { return negotiate(request); });
    // Everything on the hub's path that the upgrade rule below does not take lands here.
    router.route(QHttpServerRequest::Method::AnyKnown, path,
        [this](const QHttpServerRequest& request) { return refuse(request); });
    // This rule sits in QHttpServer itself, whose rules are tried before the missing handler that
    // leads to the router's tables. An upgrade it takes therefore never reaches refuse().
    router.server().route<HubUpgradeRule>(
        path, [this](const QHttpServerRequest& request) { return acceptsUpgrade(request); },
        [this](const QHttpServerRequest& request, QHttpServerResponder&&) {
            // Writing nothing lets the WebSocket server answer the upgrade.
            onUpgradeAccepted(request);
        });
    connect(
        &router.server(), &QHttpServer::newWebSocketConnection, this, &HubEndpoint::onNewSockets);
}

HubEndpoint::~HubEndpoint() = default;

QHttpServerResponse HubEndpoint::negotiate(const QHttpServerRequest& request)
{
    if (request.method() != QHttpServerRequest::Method::Post)
        return HttpRouter::text(kText, "Method not allowed\n", 405);
    // Without negotiateVersion the client speaks version 0.
    const QUrlQuery query(request.url());
    // A missing parameter gives 0, "1" and "7" both give 1, while "-1" and "x" get the error
    // reply.
    int version = 0;
    if (query.hasQueryItem(QStringLiteral("negotiateVersion"))) {
        const QString asked = query.queryItemValue(QStringLiteral("negotiateVersion"));
        bool ok = false;
        version = asked.toInt(&ok);
        if (!ok || version < 0) {
            // Sent with status 200, so the client learns of the failure from the "error" field
            // alone.
            return json({ { "error",
                "The client requested an invalid protocol version '" + asked.toStdString()
                    + "'" } });
        }
        version = std::min(version, 1);
    }

    Connection connection;
    connection.connectionId = QString::fromStdString(Crypto::randomToken());
    // Version 1 keys the entry by a second random token, so knowing the public connectionId isn't
    // enough to open the socket. Version 0 has just the one id for both.
    const QString key
        = version >= 1 ? QString::fromStdString(Crypto::randomToken()) : connection.connectionId;
    connection.expiry = new QTimer(this);
    connection.expiry->setSingleShot(true);
    connect(connection.expiry, &QTimer::timeout, this, [this, key] { forget(key); });
    connection.expiry->start(_limits.handshakeTimeout);
    // The table holds a copy of the struct, but its timer pointer is the same one that was started
    // above.
    _connections.insert(key, connection);

    nlohmann::json reply = {
        { "negotiateVersion", version },
        { "connectionId", connection.connectionId.toStdString() },
        { "availableTransports",
            nlohmann::json::array(
                { { { "transport", "WebSockets" }, { "transferFormats", { "Text" } } } }) },
    };
    if (version >= 1)
        reply["connectionToken"] = key.toStdString();
    return json(reply);
}

QHttpServerResponse HubEndpoint::refuse(const QHttpServerRequest& request) const
{
    // The checks go from the most specific case down: a half-formed upgrade, a proper upgrade that
    // was turned down, then ordinary requests.
    const QString id = idOf(request);
    const auto found = _connections.constFind(id);
    // The id stays free for a proper upgrade until it expires.
    if (HttpRouter::asksForWebSocket(request) && !HttpRouter::isWebSocketUpgrade(request))
        return HttpRouter::text(kText, "A WebSocket upgrade needs \"Connection: Upgrade\"\n", 400);
    // acceptsUpgrade() has already turned this one down, so its id is either unknown (404) or
    // belongs to an entry past Negotiated (409).
    if (HttpRouter::isWebSocketUpgrade(request)) {
        if (found == _connections.cend())
            return HttpRouter::text(kText, "No connection with that ID\n", 404);
        return HttpRouter::text(kText, "The connection is already in use\n", 409);
    }
    if (id.isEmpty())
        return HttpRouter::text(kText, "Connection ID required\n", 400);
    if (found == _connections.cend())
        return HttpRouter::text(kText, "No connection with that ID\n", 404);
    return HttpRouter::text(kText, "This hub speaks WebSockets only\n", 400);
}

bool HubEndpoint::acceptsUpgrade(const QHttpServerRequest& request) const
{
    // Only looks and changes nothing; the stage moves on in onUpgradeAccepted(). An empty id is
    // let in as a client that skipped negotiation.
    const QString id = idOf(request);
    if (id.isEmpty())
        return true;
    const auto found = _connections.constFind(id);
    return found != _connections.cend() && found->stage == Stage::Negotiated;
}

void HubEndpoint::onUpgradeAccepted(const QHttpServerRequest& request)
{
    // Marking the entry now, before its socket arrives, makes a second upgrade with the same id
    // fail in the meantime. Without an id there is no entry to mark.
    const auto found = _connections.find(idOf(request));
    if (found != _connections.end())
        found->stage = Stage::Upgrading;
}

void HubEndpoint::onNewSockets()
{
    // Empties the whole queue, so one signal may serve several sockets and a later one may find
    // none left.
    while (_router.server().hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = _router.server().nextPendingWebSocketConnection();
        if (!socket)
            break;
        const QString id = QUrlQuery(socket->requestUrl())
                               .queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
        QString connectionId;
        if (id.isEmpty()) {
            connectionId = QString::fromStdString(Crypto::randomToken());
        } else {
            const auto found = _connections.find(id);
            // The timer keeps running while the stage is Upgrading, so the entry can vanish before
            // the socket gets here.
            if (found == _connections.end() || found->stage != Stage::Upgrading) {
                // Expired between the upgrade and now.
                socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
                continue;
            }
            found->stage = Stage::Open;
            // Without this the handshake timer would forget a connection that is in use. The entry
            // itself stays, so that reusing its id still answers 409.
            delete found->expiry;
            found->expiry = nullptr;
            connectionId = found->connectionId;
        }
        qInfo().noquote() << "sandbox hub: connection" << connectionId << "opened";
        auto session = std::make_unique<HubSession>(std::move(socket), connectionId, _limits);
        // Connected before the session is handed on, so the id is released even if the receiver
        // destroys the session at once. The id is captured by value because the local is gone by
        // then.
        if (!id.isEmpty())
            connect(session.get(), &QObject::destroyed, this, [this, id] { forget(id); });
        _onSession(std::move(session));
    }
}

// Reached from the expiry timer and from a session's end; an unknown key does nothing.
void HubEndpoint::forget(const QString& key)
{
    const auto found = _connections.find(key);
    if (found == _connections.end())
        return;
    // deleteLater() because this may be running inside that very timer's timeout signal. The
    // pointer is null once the connection has opened.
    if (found->expiry)
        found->expiry->deleteLater();
    _connections.erase(found);
}

QString HubEndpoint::idOf(const QHttpServerRequest& request)
{
    // Fully decoded, since the table's keys are the raw tokens while a client may percent-encode
    // characters in the URL. onNewSockets() must decode the same way to find the same entry.
    return QUrlQuery(request.url()).queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
}
