#include "net/HttpUtils.h"

#include "core/Config.h"
#include "net/HttpError.h"
#include "net/NetLog.h"
#include "net/OneShotBody.h"
#include "net/ReplyLimits.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <QUuid>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

struct LaterDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, LaterDeleter>;

// Keeps the in-flight count right on every way out of Send, including a flow that is dropped.
class InFlight {
public:
    explicit InFlight(int& count)
        : _count(count)
    {
        ++_count;
    }
    ~InFlight() { --_count; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

private:
    int& _count;
};

bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
        || c == '.' || c == '_' || c == '~';
}

std::string percentEncode(const std::string& text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string valueText(const ParamValue& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return {};
}

nlohmann::ordered_json jsonValue(const ParamValue& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return nullptr;
}

std::string jsonText(const Params& body)
{
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : body)
        object[key] = jsonValue(value);
    return object.dump();
}

// Header values come partly from outside (the geolocated region): a line break in one would
// start a header of its own, so control characters are dropped.
QByteArray headerValue(const std::string& text)
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7F)
            out += ch;
    }
    return out;
}

QNetworkRequest plainRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    // Every request stands alone, as if made by a fresh client: no cookies kept or sent.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return request;
}

// The address as it may appear in a log: queries carry PIN codes and access keys.
QString loggableAddress(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString();
}

// Qt's error texts quote the whole address; replace it by its loggable form.
QString errorMessage(const QNetworkReply& reply, const ReplyLimits& limits)
{
    if (limits.breach() != ReplyLimits::Breach::None)
        return limits.reason();
    // The transfer time-out is the only thing that cancels a reply other than the limits.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return QStringLiteral("timed out waiting for the reply");
    if (reply.error() == QNetworkReply::ContentReSendError)
        return QStringLiteral("connection lost before the reply; the request was not sent again");
    QString message = reply.errorString();
    const QUrl& url = reply.request().url();
    const QString safe = loggableAddress(url);
    for (const QString& form :
        { url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString() })
        message.replace(form, safe);
    return message;
}

// True when the server's reply never arrived complete. Errors that stand for the HTTP status
// itself (4xx, 5xx) are not failures: their body is the server's envelope.
bool noServerReply(const QNetworkReply& reply, const ReplyLimits& limits)
{
    if (limits.breach() != ReplyLimits::Breach::None)
        return true;
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return true;
    const auto error = reply.error();
    return (error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError)
        || error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
}

QNetworkAccessManager* newClient()
{
    return new QNetworkAccessManager(QCoreApplication::instance());
}

} // namespace

QNetworkAccessManager& HttpUtils::otherHttpClient()
{
    // Owned by the application object so that it goes before Qt does.
    static QPointer<QNetworkAccessManager> client;
    if (!client) {
        client = newClient();
        _isInit = false;
    }
    return *client;
}

QNetworkAccessManager& HttpUtils::sendClient()
{
    static QPointer<QNetworkAccessManager> client;
    if (!client)
        client = newClient();
    return *client;
}

std::string HttpUtils::parseParams(const Params& param)
{
    std::string text;
    bool first = true;
    for (const auto& [key, value] : param) {
        if (!first)
            text += '&';
        first = false;
        text += percentEncode(key);
        text += '=';
        text += percentEncode(valueText(value));
    }
    return text;
}

void HttpUtils::InitClient()
{
    auto& client = otherHttpClient();
    if (_isInit)
        return;
    client.setTransferTimeout(TimeOut * 1000);
    // The accepted media type is set on each sendRaw request: the client has no default headers.
    _isInit = true;
}

QCoro::Task<std::string> HttpUtils::Send(
    std::string url, std::string method, std::optional<Params> query, std::optional<Params> body)
{
    return send(std::move(url), std::move(method), std::move(query), std::move(body), std::nullopt);
}

QCoro::Task<std::string> HttpUtils::SendOnce(std::string url, std::string method,
    std::optional<Params> query, std::optional<Params> body, std::string requestId)
{
    if (requestId.empty())
        requestId = newRequestId();
    return send(
        std::move(url), std::move(method), std::move(query), std::move(body), std::move(requestId));
}

std::string HttpUtils::newRequestId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

QCoro::Task<std::string> HttpUtils::send(std::string url, std::string method,
    std::optional<Params> query, std::optional<Params> body, std::optional<std::string> requestId)
{
    const bool once = requestId.has_value();
    std::string address = Config::baseUrl + "/" + url;
    if (query) {
        address += '?';
        address += parseParams(*query);
    }
    const QUrl target = QUrl::fromEncoded(QByteArray::fromStdString(address));
    const QByteArray verb = method == "POST" ? QByteArrayLiteral("POST") : QByteArrayLiteral("GET");

    QNetworkRequest request = plainRequest(target);
    request.setTransferTimeout(SendTimeOutMs);
    QByteArray content;
    if (body) {
        content = QByteArray::fromStdString(jsonText(*body));
        request.setHeader(
            QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    }
    request.setRawHeader("x-access-token", headerValue(Config::accessToken));
    request.setRawHeader("channel", headerValue(Config::packageChannel));
    request.setRawHeader("version", headerValue(Config::appVersion));
    request.setRawHeader("region", headerValue(Config::region));
    request.setRawHeader("city", headerValue(Config::city));
    request.setRawHeader("apkVersion", QByteArrayLiteral("10"));
    request.setRawHeader("country", headerValue(Config::country));
    if (once)
        request.setRawHeader(requestIdHeader, QByteArray::fromStdString(*requestId));

    InFlight inFlight(_requestCount);
    auto& client = sendClient();
    ReplyPtr reply;
    if (once) {
        // Streamed from a body that cannot be rewound, so Qt cannot send it again; and on a
        // client of its own, so it never goes out on a kept connection that the server may be
        // closing (the one case in which a resend would have been harmless). The client goes
        // with the reply.
        request.setHeader(QNetworkRequest::ContentLengthHeader, content.size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        QNetworkAccessManager* own = newClient();
        auto* device = new OneShotBody(content);
        reply.reset(own->sendCustomRequest(request, verb, device));
        device->setParent(reply.get());
        QObject::connect(reply.get(), &QObject::destroyed, own, &QObject::deleteLater);
    } else if (verb == "POST" && body) {
        reply.reset(client.post(request, content));
    } else if (verb == "POST") {
        // Not post(): given no data, Qt moves the address's query into a form body.
        request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
        reply.reset(client.sendCustomRequest(request, verb));
    } else if (body) {
        reply.reset(client.sendCustomRequest(request, verb, content));
    } else {
        reply.reset(client.get(request));
    }
    const ReplyLimits limits(*reply, SendDeadlineMs, MaxReplyBytes);
    co_await reply.get();

    if (noServerReply(*reply, limits)) {
        throw HttpError(verb.toStdString() + " " + loggableAddress(target).toStdString() + ": "
            + errorMessage(*reply, limits).toStdString());
    }
    co_return reply->readAll().toStdString();
}

QCoro::Task<std::string> HttpUtils::sendRaw(std::string url)
{
    InitClient();
    std::string result;
    QNetworkRequest request = plainRequest(QUrl(QString::fromStdString(url)));
    request.setRawHeader("Accept", QByteArrayLiteral("application/json"));
    ReplyPtr reply(otherHttpClient().get(request));
    // The time-out of the shared client bounds the whole fetch, not only a silence.
    const ReplyLimits limits(*reply, TimeOut * 1000, MaxReplyBytes);
    co_await reply.get();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || limits.breach() != ReplyLimits::Breach::None) {
        net::log(QStringLiteral("Unknown exception: ") + errorMessage(*reply, limits));
    } else if (status < 200 || status > 299) {
        net::log(QStringLiteral("Unknown exception: %1 answered with status %2")
                     .arg(loggableAddress(reply->request().url()))
                     .arg(status));
    } else {
        result = reply->readAll().toStdString();
    }
    co_return result;
}
