#pragma once

#include <QString>
#include <optional>

// The host activity's operations, named as the host names them. Native forwards to one of these;
// the host answers later through AndroidHelper. Implementations: DesktopHost here, a JNI-backed
// host on Android.
class IHost {
public:
    virtual ~IHost() = default;

    virtual QString getPackagerChannel() = 0;
    virtual QString emulator() = 0; // the device description
    virtual void takePhoto(
        int takeFrom, int tWidth, int tHeight, int cWidth, int cHeight, int maxSize)
        = 0;
    virtual void getReferrerrrr() = 0;
    // The token is a credential: implementations never log or write it in the clear.
    virtual void updateAccessToken(const QString& token) = 0;
    virtual void showConversations(const std::optional<QString>& optionsJson) = 0;
    virtual void updateFreshChatInfo(
        const QString& name, const QString& email, const QString& mobile)
        = 0;
    virtual void updateFreshChatProperties(const QString& propertiesJson) = 0;
    virtual void identifyUser(const QString& uid) = 0;
    virtual void updateUID(const QString& uid) = 0;
    virtual void resetUserInfo() = 0;
    virtual void sendMessage(const QString& tag, const QString& message) = 0;
    virtual void LogGoogleEvent(const QString& name, const QString& data) = 0;
    virtual void LogFacebookEvent(const QString& name) = 0;
    virtual void shake(int milliseconds) = 0;
    virtual QString getInstallApps() = 0; // JSON array of {"package": ...}
    virtual void openApp(const QString& url) = 0;
    virtual void openWebView(const QString& url) = 0;
    virtual void hideWebView() = 0;
    virtual void googlePay(const QString& productId) = 0;
    virtual void consume() = 0;
};
