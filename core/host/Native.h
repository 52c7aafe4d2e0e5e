#pragma once

#include "core/host/AppInfo.h"

#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

class IHost;

// The app's side of the host bridge (Constants.native): each operation calls one host method.
class Native {
public:
    explicit Native(IHost& host);

    QString getPackageChanel();
    QString checkIsRunningInEmulator();
    // Sent as (1 gallery or 0 camera, 600, 600, 128, 128, 38400); answered by "uploadImageSuccess".
    void takePhoto(int takeFrom, int tWidth, int tHeight, int cWidth, int cHeight, int maxSize);
    // Answered by "GetInstallReferrerSuccess".
    void getfre();
    void updateAccessToken(const QString& token);
    void showConversations(const std::optional<QJsonObject>& options = std::nullopt);
    void setUserInfo_freshChat(const QString& name, const QString& email, const QString& mobile);
    void setUserProperties(const QJsonObject& properties);
    void identifyUser(const QString& uid);
    void setUserID(const QString& uid);
    void resetUserInfo();
    void sendMessage(const QString& tag, const QString& message);
    void googleEvent(const QString& eventName, const QString& data);
    void facebookEvent(const QString& eventName);
    void vibrate(int duration);
    // The installed apps; an answer that is not a JSON array of objects gives none.
    std::vector<AppInfo> getApps();
    void openApp(const QString& url);
    void openUrl(const QString& url);
    void hideWebView();
    void payBuyGoogle(const QString& productid);
    void consume();

private:
    IHost& _host;
};
