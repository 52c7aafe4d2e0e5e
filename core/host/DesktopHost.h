#pragma once

#include "core/host/DesktopHostSettings.h"
#include "core/host/IHost.h"

#include <QObject>
#include <QUrl>
#include <functional>

class AndroidHelper;

// The host on a desktop machine: settings-driven answers, analytics written as JSON lines
// {"ts", "kind", "name", "data"} to the data folder, everything else logged. Answers
// ("uploadImageSuccess", "GetInstallReferrerSuccess") reach AndroidHelper from the event loop,
// after the call that asked for them has returned, as a real host's would.
class DesktopHost : public QObject, public IHost {
    Q_OBJECT
public:
    using LogSink = std::function<void(const QString&)>;
    using UrlOpener = std::function<void(const QUrl&)>;

    DesktopHost(DesktopHostSettings settings, AndroidHelper& helper, LogSink log = {},
        UrlOpener openUrl = {});

    static QString analyticsFileName() { return QStringLiteral("analytics.jsonl"); }

    QString getPackagerChannel() override;
    QString emulator() override;
    void takePhoto(
        int takeFrom, int tWidth, int tHeight, int cWidth, int cHeight, int maxSize) override;
    void getReferrerrrr() override;
    void updateAccessToken(const QString& token) override;
    void showConversations(const std::optional<QString>& optionsJson) override;
    void updateFreshChatInfo(
        const QString& name, const QString& email, const QString& mobile) override;
    void updateFreshChatProperties(const QString& propertiesJson) override;
    void identifyUser(const QString& uid) override;
    void updateUID(const QString& uid) override;
    void resetUserInfo() override;
    void sendMessage(const QString& tag, const QString& message) override;
    void LogGoogleEvent(const QString& name, const QString& data) override;
    void LogFacebookEvent(const QString& name) override;
    void shake(int milliseconds) override;
    QString getInstallApps() override;
    void openApp(const QString& url) override;
    void openWebView(const QString& url) override;
    void hideWebView() override;
    void googlePay(const QString& productId) override;
    void consume() override;

private:
    void answerLater(const QString& event, const QString& arg);
    void appendAnalytics(const QString& kind, const QString& name, const QJsonValue& data);
    void open(const QString& what, const QString& url);

    DesktopHostSettings _settings;
    AndroidHelper& _helper;
    LogSink _log;
    UrlOpener _openUrl;
};
