/*
 * Builds the two addresses of a connection attempt and turns the body of a negotiate reply into a
 * NegotiateResponse. parse() tests the reply in a fixed order: error, old protocol, redirect, ids,
 * then transports, and throws HubError at the first thing it cannot use. The token it returns is
 * what webSocketUrl() puts into the query. Nothing is kept between calls.
 */
#include "net/hub/Negotiation.h"

#include "core/json/BoundedJson.h"
#include "net/hub/HubError.h"

#include <nlohmann/json.hpp>

namespace hub {

namespace {

using Json = nlohmann::json;

// Gives an empty string for a missing member and for one of another type, so callers treat both as
// absent. Without the type check, get() would throw a JSON exception instead of a HubError.
QString text(const Json& object, const char* name)
{
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                 : QString();
}

QUrl withQueryItem(QUrl url, const QString& item)
{
    // The encoded query is extended as text: rebuilding it item by item could re-encode the
    // caller's own parameters.
    const QString query = url.query(QUrl::FullyEncoded);
    // "a=1" and "id=x" give "a=1&id=x". The item must come with its value already encoded, or an
    // "&" inside it would start another parameter.
    url.setQuery(query.isEmpty() ? item : query + u'&' + item, QUrl::TolerantMode);
    return url;
}

QUrl withScheme(QUrl url, const QString& plain, const QString& secure)
{
    // Schemes other than these four pass through unchanged.
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"ws")
        url.setScheme(plain);
    else if (scheme == u"https" || scheme == u"wss")
        url.setScheme(secure);
    return url;
}

// The WebSockets transport with text frames, unless the reply lists no transports at all.
bool offersTextWebSockets(const Json& reply)
{
    const auto transports = reply.find("availableTransports");
    if (transports == reply.end() || !transports->is_array())
        return true;
    // An empty array falls through to false: only a missing or non-array member counts as no list.
    // Malformed entries are skipped, so they do not hide a usable one after them.
    for (const auto& transport : *transports) {
        if (!transport.is_object() || text(transport, "transport") != u"WebSockets")
            continue;
        const auto formats = transport.find("transferFormats");
        if (formats == transport.end() || !formats->is_array())
            continue;
        for (const auto& format : *formats) {
            if (format.is_string() && format.get<std::string>() == "Text")
                return true;
        }
    }
    return false;
}

} // namespace

QUrl Negotiation::negotiateUrl(const QUrl& hubUrl)
{
    QUrl url = withScheme(hubUrl, QStringLiteral("http"), QStringLiteral("https"));
    QString path = url.path();
    // "/hub" and "/hub/" both lead to "/hub/negotiate".
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + QStringLiteral("negotiate"));
    return withQueryItem(url, QStringLiteral("negotiateVersion=%1").arg(ClientVersion));
}

QUrl Negotiation::webSocketUrl(const QUrl& hubUrl, const QString& connectionToken)
{
    QUrl url = withScheme(hubUrl, QStringLiteral("ws"), QStringLiteral("wss"));
    if (connectionToken.isEmpty())
        return url;
    // Reserved characters must not be read as query syntax: "a+b=" becomes "a%2Bb%3D". The result
    // is pure ASCII, so Latin-1 loses nothing.
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(connectionToken));
    return withQueryItem(url, QStringLiteral("id=") + id);
}

NegotiateResponse Negotiation::parse(const QByteArray& body)
{
    const auto reply = bounded_json::parse(std::string_view(body.constData(), body.size()));
    if (reply.is_discarded() || !reply.is_object())
        throw HubError(QStringLiteral("Invalid negotiate response from the server."));
    // A null `error` counts as none. One that is not a string is shown as its JSON text.
    if (const auto error = reply.find("error"); error != reply.end() && !error->is_null()) {
        throw HubError(QString::fromStdString(
            bounded_json::excerpt(error->is_string() ? error->get<std::string>() : error->dump())));
    }
    if (reply.contains("ProtocolVersion")) {
        throw HubError(QStringLiteral(
            "The server speaks an older hub protocol that this client does not support."));
    }

    NegotiateResponse response;
    // Handled before the ids and transports, which a redirect need not carry. Such a response
    // leaves with empty ids and version 0, so the caller has to look at `redirectUrl` first.
    if (const QString url = text(reply, "url"); !url.isEmpty()) {
        response.redirectUrl = QUrl(url, QUrl::StrictMode);
        if (!response.redirectUrl.isValid() || response.redirectUrl.isRelative())
            throw HubError(
                QStringLiteral("The negotiate response redirects to an invalid address."));
        // Left unset when the reply has no token, which keeps "no token" distinct from an empty
        // one.
        if (const auto token = reply.find("accessToken");
            token != reply.end() && token->is_string())
            response.redirectAccessToken = QString::fromStdString(token->get<std::string>());
        return response;
    }

    const auto version = reply.find("negotiateVersion");
    // A missing version, a string such as "1" or a fraction such as 1.0 all count as version 0.
    response.negotiateVersion
        = version != reply.end() && version->is_number_integer() ? version->get<int>() : 0;
    response.connectionId = text(reply, "connectionId");
    // From version 1 on the token is required: a reply with only a connection id fails the check
    // below. In version 0 the id serves as both.
    response.connectionToken
        = response.negotiateVersion >= 1 ? text(reply, "connectionToken") : response.connectionId;
    if (response.connectionId.isEmpty() || response.connectionToken.isEmpty()) {
        throw HubError(
            QStringLiteral("The negotiate response has no connection id or connection token."));
    }
    if (!offersTextWebSockets(reply)) {
        throw HubError(QStringLiteral("The server does not offer WebSockets with text frames."));
    }
    return response;
}

QString Negotiation::loggable(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString();
}

} // namespace hub
