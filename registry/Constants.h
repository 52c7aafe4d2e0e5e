#pragma once

#include "core/Settings.h"
#include "core/events/EventBus.h"
#include "core/host/DesktopHostSettings.h"
#include "core/host/Native.h"
#include "core/i18n/I18N.h"
#include "core/util/TimeUtils.h"

#include <QString>
#include <memory>
#include <optional>
#include <string>

class AndroidHelper;
class RumAlgorithm;
class RumWorld;
class IHost;
class SoundMgr;
struct IKycdocModel;
struct IUserModel;
struct OnlineDataModel;

namespace engine {
class KeyValueStore;
}

// What the registry is built from: where the process keeps its data and which host it talks to.
struct ConstantsSetup {
    QString dataDir;
    // What the desktop stand-in of the host activity answers (its data folder defaults to
    // dataDir).
    DesktopHostSettings host;
};

// The service registry: the one place the shared services live. Built once by the app (tests:
// once per test with a fresh data folder) with init(); every screen reaches the services here.
class Constants {
public:
    Constants() = delete;

    static void init(ConstantsSetup setup);
    // Ends the registry (tests); the next init() builds fresh services.
    static void shutdown();

    // --- services
    static engine::KeyValueStore& store();
    static RumWorld& world();
    static RumAlgorithm& rumLib();
    static TimeUtils& timeUtils();
    static Settings& settings();
    static SoundMgr& soundMgr();
    static Native& native();
    static AndroidHelper& androidHelper();
    static I18n::I18N& i18n();
    static ::EventBus& EventBus();
    static const QString& dataDir();

    // Game type of the last table asked for in the lobby (1 points, 2 pool, 3 deals).
    static inline int currentType = 0;
    static inline int rechargeAmount = 0;

    // Persists the token under "access_token", keeps it here and in Config, and gives it to the
    // host. An empty token signs the player out.
    static void updateAccessToken(const std::string& token);
    // The token, loaded from the store when none is held yet.
    static std::string getAccessToken();

    static bool isCash() { return true; }
    static const std::optional<OnlineDataModel>& onlineData();
    static const std::optional<IUserModel>& userProfile();
    static const std::optional<IKycdocModel>& kycdoc();
    static void showFreshchat();
    static QString getRubi() { return QStringLiteral("\u20B9"); }
    // Whether the geolocated player may not play (outside India or in a listed state).
    static bool isForbenArea();
    static QString convertNumberToShort(float value);

private:
    static inline std::string _accessToken;
};
