/*
 * Forwards the app's requests to the IHost it was built with and keeps no state beyond that
 * reference. Arguments pass through unchanged, except that JSON objects are turned into compact
 * text for the host and its list of apps is parsed back from text. Requests such as takePhoto and
 * getfre return nothing; their answers arrive separately, as events through AndroidHelper.
 */
#include "core/host/Native.h"

#include "core/host/IHost.h"

#include <QJsonArray>
#include <QJsonDocument>

// Keeps only a reference, so the host must outlive this object.
Native::Native(IHost& host)
    : _host(host)
{
}

QString Native::getPackageChanel()
{
    return _host.getPackagerChannel();
}

QString Native::checkIsRunningInEmulator()
{
    return _host.emulator();
}

void Native::takePhoto(int takeFrom, int tWidth, int tHeight, int cWidth, int cHeight, int maxSize)
{
    _host.takePhoto(takeFrom, tWidth, tHeight, cWidth, cHeight, maxSize);
}

void Native::getfre()
{
    _host.getReferrerrrr();
}

void Native::updateAccessToken(const QString& token)
{
    _host.updateAccessToken(token);
}

// Absent options reach the host as std::nullopt, so it can tell them from an empty object, which
// arrives as "{}".
void Native::showConversations(const std::optional<QJsonObject>& options)
{
    if (!options) {
        _host.showConversations(std::nullopt);
        return;
    }
    _host.showConversations(
        QString::fromUtf8(QJsonDocument(*options).toJson(QJsonDocument::Compact)));
}

void Native::setUserInfo_freshChat(const QString& name, const QString& email, const QString& mobile)
{
    _host.updateFreshChatInfo(name, email, mobile);
}

void Native::setUserProperties(const QJsonObject& properties)
{
    _host.updateFreshChatProperties(
        QString::fromUtf8(QJsonDocument(properties).toJson(QJsonDocument::Compact)));
}

void Native::identifyUser(const QString& uid)
{
    _host.identifyUser(uid);
}

void Native::setUserID(const QString& uid)
{
    _host.updateUID(uid);
}

void Native::resetUserInfo()
{
    _host.resetUserInfo();
}

void Native::sendMessage(const QString& tag, const QString& message)
{
    _host.sendMessage(tag, message);
}

void Native::googleEvent(const QString& eventName, const QString& data)
{
    _host.LogGoogleEvent(eventName, data);
}

void Native::facebookEvent(const QString& eventName)
{
    _host.LogFacebookEvent(eventName);
}

void Native::vibrate(int duration)
{
    _host.shake(duration);
}

std::vector<AppInfo> Native::getApps()
{
    std::vector<AppInfo> apps;
    // Text that does not parse, or whose top level is not an array, makes doc.array() empty. An
    // item without a string "package" still adds an entry, holding an empty text.
    const QJsonDocument doc = QJsonDocument::fromJson(_host.getInstallApps().toUtf8());
    for (const QJsonValue& item : doc.array())
        apps.push_back({ item.toObject().value(QStringLiteral("package")).toString() });
    return apps;
}

void Native::openApp(const QString& url)
{
    _host.openApp(url);
}

void Native::openUrl(const QString& url)
{
    _host.openWebView(url);
}

void Native::hideWebView()
{
    _host.hideWebView();
}

void Native::payBuyGoogle(const QString& productid)
{
    _host.googlePay(productid);
}

void Native::consume()
{
    _host.consume();
}
