/*
 * Obtains an access token with two REST calls made one after the other: the first asks for a PIN,
 * the second logs in with it. Both go through post(), which unwraps the reply's envelope and
 * returns only its "data", or throws with the operation's name. The pinId from the first reply
 * ties the two calls together, so their order is fixed.
 */
#include "bench/hub/RestSignIn.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

// The strings and the body are taken by value so that they live in the coroutine's frame across
// the await. The manager is a reference and must outlive the call; signInWithPin keeps it in its
// own frame.
QCoro::Task<nlohmann::json> post(
    QNetworkAccessManager& nam, QString origin, std::string operation, nlohmann::json body)
{
    QNetworkRequest request(
        QUrl(origin + QStringLiteral("/api/") + QString::fromStdString(operation)));
    request.setRawHeader("channel", "desktop");
    request.setRawHeader("region", "Maharashtra");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Owning the reply here frees it on the throwing paths too.
    std::unique_ptr<QNetworkReply> reply(nam.post(request, QByteArray::fromStdString(body.dump())));
    co_await reply.get();
    if (reply->error() != QNetworkReply::NoError)
        throw std::runtime_error(operation + ": " + reply->errorString().toStdString());
    const QByteArray text = reply->readAll();
    nlohmann::json envelope = nlohmann::json::parse(text.constData(), nullptr, false);
    // A reply that is not a JSON object, or that has no "succ", counts as refused.
    if (!envelope.is_object() || envelope.value("succ", false) != true)
        throw std::runtime_error(operation + " was refused: " + text.toStdString());
    co_return envelope["data"];
}

} // namespace

QCoro::Task<std::string> signInWithPin(QString origin, std::string mobileNo, std::string pinCode)
{
    QNetworkAccessManager nam;
    // Sends the requests straight to the origin, whatever proxy the system has configured.
    nam.setProxy(QNetworkProxy::NoProxy);
    nlohmann::json sendBody = nlohmann::json::object();
    sendBody["mobileNo"] = mobileNo;
    const nlohmann::json sent = co_await post(nam, origin, "user/pin/send", sendBody);

    nlohmann::json loginBody = nlohmann::json::object();
    loginBody["pinCode"] = pinCode;
    loginBody["pinId"] = sent.value("pinId", nlohmann::json());
    loginBody["password"] = "bench-secret1";
    const nlohmann::json joined = co_await post(nam, origin, "user/login/pin", loginBody);
    const std::string token = joined.value("token", std::string());
    if (token.empty())
        throw std::runtime_error("user/login/pin gave no token");
    co_return token;
}
