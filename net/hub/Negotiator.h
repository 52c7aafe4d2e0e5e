#pragma once

#include "net/hub/Completion.h"
#include "net/hub/HubLog.h"
#include "net/hub/Negotiation.h"

#include <QObject>
#include <QPointer>
#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace hub {

// Sends the negotiate request of one hub connection; one request at a time.
class Negotiator : public QObject {
    Q_OBJECT
public:
    explicit Negotiator(QObject* parent = nullptr);
    ~Negotiator() override;

    // POSTs {hubUrl}/negotiate. The completion gets the reply, or the failure as text: the
    // server's own `error` text, a non-200 status, or a transport error.
    detail::Completion<NegotiateResponse> negotiate(
        const QUrl& hubUrl, const QString& accessToken, std::chrono::milliseconds timeout);
    // Abandons the request in flight; its completion is left to the caller.
    void abort();

private:
    QNetworkAccessManager* _client;
    QPointer<QNetworkReply> _reply;
};

} // namespace hub
