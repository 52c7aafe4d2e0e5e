#pragma once

#include "net/hub/Completion.h"
#include "net/hub/HubLog.h"
#include "net/hub/Negotiation.h"

#include <QObject>
#include <QPointer>
#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class ReplyLimits;

namespace hub {

// Sends the negotiate request of one hub connection; one request at a time.
class Negotiator : public QObject {
    Q_OBJECT
public:
    explicit Negotiator(QObject* parent = nullptr);
    ~Negotiator() override;

    // POSTs {hubUrl}/negotiate. The completion gets the reply, or the failure as text: the
    // server's own `error` text, a non-200 status, or a transport error. `timeout` bounds the
    // silences and the whole exchange; a reply over kMaxReplyBytes fails it.
    detail::Completion<NegotiateResponse> negotiate(
        const QUrl& hubUrl, const QString& accessToken, std::chrono::milliseconds timeout);
    // Abandons the request in flight; its completion is left to the caller.
    void abort();
    // Closes the idle connections kept for reuse, so that the next request opens a new one: a
    // connection kept from before a loss may sit on the same dead route as the lost socket.
    void dropIdleConnections();

    // A negotiate reply is a few hundred bytes; this is far above any real one.
    static constexpr qint64 kMaxReplyBytes = 1024 * 1024;

private:
    QNetworkAccessManager* _client;
    QPointer<QNetworkReply> _reply;
    std::unique_ptr<ReplyLimits> _limits;
};

} // namespace hub
