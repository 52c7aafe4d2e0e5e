#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace hub {

// What a negotiate reply tells the client: where to connect next, or with which id.
struct NegotiateResponse {
    QString connectionId;
    // The socket's `id`: the connection token in version 1, the connection id in version 0.
    QString connectionToken;
    int negotiateVersion = 0;
    // Set when the server sends the client to another hub address instead.
    QUrl redirectUrl;
    // A redirect's token, to be used as the bearer token from then on.
    std::optional<QString> redirectAccessToken;
};

// The addresses and the reply of the negotiate step.
class Negotiation {
public:
    Negotiation() = delete;

    static constexpr int ClientVersion = 1;

    // POST target: "/negotiate" added to the path, the hub's own query kept, then
    // "negotiateVersion=1". A ws/wss hub address is negotiated over http/https.
    static QUrl negotiateUrl(const QUrl& hubUrl);
    // The socket address: the hub address with "id=<token>" added to its query, http→ws,
    // https→wss.
    static QUrl webSocketUrl(const QUrl& hubUrl, const QString& connectionToken);
    // Reads a 200 reply's body. Throws HubError with the server's text for an `error` reply,
    // and for a reply the client cannot use.
    static NegotiateResponse parse(const QByteArray& body);
    // The address without query, user or fragment: fit for a log line or an error text.
    static QString loggable(const QUrl& url);
};

} // namespace hub
