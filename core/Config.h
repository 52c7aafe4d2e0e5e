#pragma once

#include "core/GameConfig.h"

#include <optional>
#include <string>
#include <vector>

// Process-wide configuration. Deployment settings (addresses, the geolocation key) default to
// the local sandbox; the app replaces them from its settings file or command line.
class Config {
public:
    Config() = delete;

    static std::string gameName;
    static bool allowHotLoad;
    static std::string baseUrl;
    static std::string battleNode;
    // Host of the web pages below; change it with setWebHost so that the addresses follow.
    static std::string webHost;
    static std::string privacyUrl;
    static std::string termsUrl;
    static std::string refundUrl;
    static std::string contactUrl;
    static std::string aboutUrl;
    static std::string appVersion;
    static std::string packageChannel;
    static std::string accessToken;
    static std::string region;
    static GameConfig gameConfig;
    static bool isLegalState;
    static bool thirdMode;
    static std::string userPhoneInfo;
    static std::string lang;
    static float otpTimer;
    static std::string city;
    static std::string country;
    static bool rechargeShowTip;
    static std::string payMode;
    // "register" is a C++ keyword.
    static bool register_;
    static std::vector<std::string> apps;

    // Avatar picture server (scheme and host).
    static std::string avatarHost;
    // Geolocation service (scheme and host) and its access key; the key is a secret.
    static std::string ipServiceHost;
    static std::string ipServiceKey;

    static bool isCashMode() { return true; }
    static void SetAccessToken(const std::string& token) { accessToken = token; }
    static const std::string& GetAccessToken() { return accessToken; }

    // The first entry of the game type's list (1 points, 2 pool, 3 deals) with this mode.
    static std::optional<IRoomConfig> getRoomConfig(int type, int mode);
    // The entry of the current channel, else the "default" entry.
    static std::optional<IChannelConfig> getChannelConfig();

    static void setWebHost(const std::string& host);
};
