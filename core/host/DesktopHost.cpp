#include "core/host/DesktopHost.h"

#include "core/host/AndroidHelper.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QTimer>

DesktopHost::DesktopHost(
    DesktopHostSettings settings, AndroidHelper& helper, LogSink log, UrlOpener openUrl)
    : _settings(std::move(settings))
    , _helper(helper)
    , _log(log ? std::move(log) : LogSink([](const QString& line) { qInfo().noquote() << line; }))
    , _openUrl(std::move(openUrl))
{
}

QString DesktopHost::getPackagerChannel()
{
    return _settings.channel;
}

QString DesktopHost::emulator()
{
    if (!_settings.deviceDescription.isEmpty())
        return _settings.deviceDescription;
    const QJsonObject device {
        { QStringLiteral("platform"), QStringLiteral("desktop") },
        { QStringLiteral("product"), QSysInfo::prettyProductName() },
        { QStringLiteral("kernel"), QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion() },
        { QStringLiteral("cpu"), QSysInfo::currentCpuArchitecture() },
    };
    return QString::fromUtf8(QJsonDocument(device).toJson(QJsonDocument::Compact));
}

void DesktopHost::answerLater(const QString& event, const QString& arg)
{
    // Bound to this object: no answer arrives once the host is gone.
    QTimer::singleShot(0, this, [this, event, arg] { _helper.onHostEvent(event, arg); });
}

void DesktopHost::takePhoto(
    int takeFrom, int tWidth, int tHeight, int cWidth, int cHeight, int maxSize)
{
    _log(QStringLiteral("host: takePhoto(%1, %2, %3, %4, %5, %6)")
             .arg(takeFrom)
             .arg(tWidth)
             .arg(tHeight)
             .arg(cWidth)
             .arg(cHeight)
             .arg(maxSize));
    if (!_settings.photoUrl.isEmpty())
        answerLater(QStringLiteral("uploadImageSuccess"), _settings.photoUrl);
}

void DesktopHost::getReferrerrrr()
{
    if (!_settings.referrer.isEmpty())
        answerLater(QStringLiteral("GetInstallReferrerSuccess"), _settings.referrer);
}

// Nothing on the desktop needs the token, so it is neither kept nor logged.
void DesktopHost::updateAccessToken(const QString&) { }

void DesktopHost::open(const QString& what, const QString& url)
{
    const QUrl address(url);
    if (!address.isValid() || address.scheme().isEmpty()) {
        _log(QStringLiteral("host: %1: not an address").arg(what));
        return;
    }
    if (_openUrl)
        _openUrl(address);
}

void DesktopHost::showConversations(const std::optional<QString>& optionsJson)
{
    _log(QStringLiteral("host: support chat requested")
        + (optionsJson ? u' ' + *optionsJson : QString()));
    if (!_settings.supportUrl.isEmpty())
        open(QStringLiteral("support chat"), _settings.supportUrl);
}

// The chat user's details are personal data: logged as the fact of the call only.
void DesktopHost::updateFreshChatInfo(const QString&, const QString&, const QString&)
{
    _log(QStringLiteral("host: chat user details updated"));
}

void DesktopHost::updateFreshChatProperties(const QString&)
{
    _log(QStringLiteral("host: chat user properties updated"));
}

void DesktopHost::identifyUser(const QString& uid)
{
    _log(QStringLiteral("host: identifyUser %1").arg(uid));
}

void DesktopHost::updateUID(const QString& uid)
{
    _log(QStringLiteral("host: updateUID %1").arg(uid));
}

void DesktopHost::resetUserInfo()
{
    _log(QStringLiteral("host: user info reset"));
}

void DesktopHost::sendMessage(const QString& tag, const QString& message)
{
    _log(QStringLiteral("host: message to support [%1] %2").arg(tag, message));
}

void DesktopHost::appendAnalytics(const QString& kind, const QString& name, const QJsonValue& data)
{
    if (_settings.dataFolder.isEmpty())
        return;
    const QJsonObject line {
        { QStringLiteral("ts"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) },
        { QStringLiteral("kind"), kind },
        { QStringLiteral("name"), name },
        { QStringLiteral("data"), data },
    };
    QDir().mkpath(_settings.dataFolder);
    QFile file(QDir(_settings.dataFolder).filePath(analyticsFileName()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        _log(QStringLiteral("host: analytics file %1 cannot be written (%2)")
                 .arg(file.fileName(), file.errorString()));
        return;
    }
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

void DesktopHost::LogGoogleEvent(const QString& name, const QString& data)
{
    appendAnalytics(QStringLiteral("google"), name, data);
}

void DesktopHost::LogFacebookEvent(const QString& name)
{
    appendAnalytics(QStringLiteral("facebook"), name, QJsonValue::Null);
}

void DesktopHost::shake(int milliseconds)
{
    _log(QStringLiteral("host: vibrate %1 ms").arg(milliseconds));
}

QString DesktopHost::getInstallApps()
{
    return QStringLiteral("[]");
}

void DesktopHost::openApp(const QString& url)
{
    open(QStringLiteral("openApp"), url);
}

void DesktopHost::openWebView(const QString& url)
{
    open(QStringLiteral("openWebView"), url);
}

void DesktopHost::hideWebView() { }

void DesktopHost::googlePay(const QString& productId)
{
    _log(QStringLiteral("host: in-app purchase of %1 is not available on the desktop")
             .arg(productId));
}

void DesktopHost::consume() { }
