/*
 * Builds the application's shared services into one Registry and hands out references to them.
 * init() must run first: the service accessors go through services(), which throws before init()
 * and after shutdown(). The access token is kept in several places that updateAccessToken() writes
 * together. The online data, profile and document getters only forward to the caches of the API
 * classes and need no registry.
 */
#include "registry/Constants.h"

#include "api/GameApi.h"
#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/Config.h"
#include "core/host/AndroidHelper.h"
#include "core/host/DesktopHost.h"
#include "core/util/NumberFormat.h"
#include "core/util/SoundMgr.h"
#include "core/util/TextClean.h"
#include "engine/Log.h"
#include "engine/OpenUrl.h"
#include "engine/store/KeyValueStore.h"
#include "rules/RumAlgorithm.h"
#include "world/RumWorld.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Built in the registry's order; destroyed in reverse.
struct Registry {
    QString dataDir;
    // Declared ahead of Settings and I18N, which are constructed with a reference to it, so that
    // it is destroyed after them. A new member belongs below everything it refers to.
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<RumAlgorithm> rumLib;
    std::unique_ptr<TimeUtils> timeUtils;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<::EventBus> bus;
    std::unique_ptr<AndroidHelper> androidHelper;
    std::unique_ptr<IHost> host;
    std::unique_ptr<Native> native;
    std::unique_ptr<SoundMgr> soundMgr;
    std::unique_ptr<I18n::I18N> i18n;
    std::unique_ptr<RumWorld> world;
};

// Null before init() and after shutdown().
std::unique_ptr<Registry> registry;

Registry& services()
{
    if (!registry)
        throw std::logic_error("Constants used before Constants::init");
    return *registry;
}

void logLine(const QString& line)
{
    engine::log(line);
}

} // namespace

void Constants::init(ConstantsSetup setup)
{
    // Built in a local first: if a constructor throws, the finished parts are destroyed and the
    // global registry is left as it was.
    auto r = std::make_unique<Registry>();
    r->dataDir = setup.dataDir;
    // The directory has to exist before the store's file is opened in it; missing parents are
    // created too.
    QDir().mkpath(r->dataDir);
    r->store = std::make_unique<engine::KeyValueStore>(
        QDir(r->dataDir).filePath(QStringLiteral("store.db")), logLine);
    r->rumLib = std::make_unique<RumAlgorithm>();
    r->timeUtils = std::make_unique<TimeUtils>();
    r->settings = std::make_unique<Settings>(*r->store);
    r->bus = std::make_unique<::EventBus>();
    r->androidHelper = std::make_unique<AndroidHelper>(*r->bus);
    // A folder chosen by the caller wins; otherwise the host shares the data directory.
    if (setup.host.dataFolder.isEmpty())
        setup.host.dataFolder = r->dataDir;
    r->host = std::make_unique<DesktopHost>(
        setup.host, *r->androidHelper, logLine, [](const QUrl& url) { engine::openUrl(url); });
    r->native = std::make_unique<Native>(*r->host);
    r->soundMgr = std::make_unique<SoundMgr>(*r->settings, *r->native);
    r->i18n = std::make_unique<I18n::I18N>(*r->store, QStringLiteral(":/assets/i18n"), logLine);
    r->world = std::make_unique<RumWorld>(*r->bus, *r->i18n);
    // Published last. On a first init() the accessors throw until here, so the constructors above
    // must get their services as arguments.
    registry = std::move(r);
    // Emptied so that the next getAccessToken() reads the new store.
    _accessToken.clear();
    currentType = 0;
    rechargeAmount = 0;
}

void Constants::shutdown()
{
    // References handed out by the accessors end here and must not be used afterwards.
    registry.reset();
    _accessToken.clear();
}

engine::KeyValueStore& Constants::store()
{
    return *services().store;
}
RumWorld& Constants::world()
{
    return *services().world;
}
RumAlgorithm& Constants::rumLib()
{
    return *services().rumLib;
}
TimeUtils& Constants::timeUtils()
{
    return *services().timeUtils;
}
Settings& Constants::settings()
{
    return *services().settings;
}
SoundMgr& Constants::soundMgr()
{
    return *services().soundMgr;
}
Native& Constants::native()
{
    return *services().native;
}
AndroidHelper& Constants::androidHelper()
{
    return *services().androidHelper;
}
I18n::I18N& Constants::i18n()
{
    return *services().i18n;
}
::EventBus& Constants::EventBus()
{
    return *services().bus;
}
const QString& Constants::dataDir()
{
    return services().dataDir;
}

void Constants::updateAccessToken(const std::string& token)
{
    // The store comes first: without a registry this throws before any of the other copies has
    // changed.
    store().set(QStringLiteral("access_token"), QString::fromStdString(token));
    _accessToken = token;
    Config::accessToken = token;
    native().updateAccessToken(QString::fromStdString(token));
}

std::string Constants::getAccessToken()
{
    // An empty cache means "not read yet", so the first call after a start picks up the saved
    // token. While none is saved, each call asks the store again.
    if (_accessToken.empty())
        _accessToken = store().get(QStringLiteral("access_token")).toStdString();
    return _accessToken;
}

const std::optional<OnlineDataModel>& Constants::onlineData()
{
    return GameApi::onlineData;
}
const std::optional<IUserModel>& Constants::userProfile()
{
    return UserApi::userProfileCache;
}
const std::optional<IKycdocModel>& Constants::kycdoc()
{
    return WalletApi::userKycdocCache;
}

void Constants::showFreshchat()
{
    native().showConversations();
}

bool Constants::isForbenArea()
{
    engine::log(QStringLiteral("country ") + QString::fromStdString(Config::country)
        + QStringLiteral(" region ") + QString::fromStdString(Config::region));
    // Unknown counts as listed: a missing country or region, or any country but India, gives true.
    // "India" with "Sikkim" is true, "India" with "Kerala" is false, and "IN" is true whatever the
    // region.
    if (Config::country.empty() || QString::fromStdString(Config::country).toLower() != u"india"
        || Config::region.empty())
        return true;
    static const std::array<const char*, 4> listed
        = { "Telangana", "Andhra Pradesh", "Sikkim", "Nagaland" };
    // Both sides go through the same normalisation, so the list can keep its readable spelling.
    const std::string region = lowerWithoutSpaces(Config::region);
    return std::any_of(listed.begin(), listed.end(),
        [&region](const char* state) { return lowerWithoutSpaces(state) == region; });
}

QString Constants::convertNumberToShort(float value)
{
    // The leading "::" is needed: without it the name would find this member and call itself
    // without end.
    return ::convertNumberToShort(value);
}
