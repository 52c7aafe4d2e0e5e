/*
 * Sends the negotiate POST and settles a completion with the parsed response or with an error
 * text. `_reply` and `_limits` belong together and describe the request in flight; both are
 * cleared when it finishes or is aborted. Starting a new request abandons the previous one, whose
 * completion is then not settled here.
 */
#include "net/hub/Negotiator.h"

#include "net/ReplyLimits.h"
#include "net/hub/HubError.h"
#include "net/hub/HubHeaders.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace hub {

namespace {

// Qt's error texts quote the whole address, query included; keep only its loggable form.
QString errorText(const QNetworkReply& reply)
{
    QString message = reply.errorString();
    const QUrl& url = reply.request().url();
    // The text may quote the address in any of these spellings; one that does not occur changes
    // nothing.
    for (const QString& form :
        { url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString() })
        message.replace(form, Negotiation::loggable(url));
    return message;
}

// Why a reply that is not a plain 200 failed.
QString failure(const QNetworkReply& reply)
{
    const QString lead = QStringLiteral("Failed to complete negotiation with the server: ");
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means no HTTP answer came. With 200 the headers were fine but the transfer failed
    // later, so in both cases the status explains nothing and Qt's text is used.
    if (status == 0 || status == 200)
        return lead + errorText(reply);
    QString text = lead + QStringLiteral("status %1").arg(status);
    if (status == 404)
        text += QStringLiteral(" (is the address a hub endpoint?)");
    return text;
}

} // namespace

Negotiator::Negotiator(QObject* parent)
    : QObject(parent)
    , _client(new QNetworkAccessManager(this))
{
}

Negotiator::~Negotiator()
{
    abort();
}

detail::Completion<NegotiateResponse> Negotiator::negotiate(
    const QUrl& hubUrl, const QString& accessToken, std::chrono::milliseconds timeout)
{
    abort();
    QNetworkRequest request(Negotiation::negotiateUrl(hubUrl));
    // This limit only counts time without progress, so a reply that trickles in could outlast it;
    // ReplyLimits gets the same figure for that reason.
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    // Cookies are neither sent from the client's jar nor stored in it.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("X-Requested-With", QByteArrayLiteral("XMLHttpRequest"));
    setAuthorization(request, accessToken);
    // Not post(): given no data it would move the query into a form body.
    request.setHeader(QNetworkRequest::ContentLengthHeader, 0);

    detail::Completion<NegotiateResponse> done;
    QNetworkReply* reply = _client->sendCustomRequest(request, QByteArrayLiteral("POST"));
    _reply = reply;
    _limits
        = std::make_unique<ReplyLimits>(*reply, static_cast<int>(timeout.count()), kMaxReplyBytes);
    connect(reply, &QNetworkReply::finished, this, [this, reply, done]() mutable {
        // Deferred, because this runs inside a signal of the reply itself.
        reply->deleteLater();
        QString cut;
        // Cleared before the completion is settled, so that a negotiate() started in response
        // finds no old request to abort. The reason must be read before `_limits` goes.
        if (_reply == reply) {
            _reply = nullptr;
            cut = _limits->reason();
            _limits.reset();
        }
        // A cut made by the limits comes first, since the reply's own error would only tell that
        // it was aborted.
        if (!cut.isEmpty()) {
            done.reject(QStringLiteral("Failed to complete negotiation with the server: ") + cut);
            return;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Other successes fail too: a 204 ends as "status 204".
        if (reply->error() == QNetworkReply::NoError && status.toInt() == 200) {
            try {
                done.resolve(Negotiation::parse(reply->readAll()));
            } catch (const HubError& error) {
                done.reject(error.message());
            }
            return;
        }
        done.reject(failure(*reply));
    });
    return done;
}

void Negotiator::abort()
{
    if (QNetworkReply* reply = _reply) {
        _reply = nullptr;
        _limits.reset();
        // Disconnect before aborting: abort() emits finished, which would otherwise run the
        // handler above and settle the completion.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void Negotiator::dropIdleConnections()
{
    abort();
    _client->clearConnectionCache();
}

} // namespace hub
