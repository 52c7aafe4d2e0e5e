/*
 * Runs the start-up scene as one coroutine chain: language, settings and sound first, then the
 * game configuration, the player's location and the login by stored token. Each step awaits the
 * next, and results pass on through the shared Config and Constants state rather than return
 * values. The chain ends in the hall, the login scene, a region notice or a network message whose
 * confirm loads the Loading scene again.
 */
#include "loading/GameStart.h"

#include "api/GameApi.h"
#include "api/TokenRefresh.h"
#include "api/UserApi.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "core/i18n/LocalText.h"
#include "core/util/SoundMgr.h"
#include "core/util/TextClean.h"
#include "engine/Engine.h"
#include "engine/FlowFailure.h"
#include "engine/Log.h"
#include "engine/store/KeyValueStore.h"
#include "net/HttpUtils.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "world/RumWorld.h"

#include <nlohmann/json.hpp>

namespace {

const QString historyKey = QStringLiteral("login_history_info");

// The network box: only its confirm closes it, and that starts the sequence again.
void showNetworkMessage()
{
    PlayerMessage::showText(
        QStringLiteral("text_warm_network"),
        [] { ResLoder::loadScene(QStringLiteral("Loading"), 0); }, true);
}

} // namespace

// The loading display gets callbacks instead of values, so it can read the current request counts
// and connection state whenever it needs them. Both counts are set to zero here, before the flow
// sends its first request, so nothing left from an earlier scene is counted.
GameStart::GameStart(const engine::SceneContext& context)
    : SceneController(context)
    , _loading(context.root.child(QStringLiteral("loading")), Constants::EventBus(),
          Loading::Sources { .worldRequests = [] { return Constants::world().requestCount(); },
              .worldConnecting = [] { return Constants::world().connecting(); },
              .httpRequests = [] { return HttpUtils::requestCount(); } })
{
    ResLoder::changeLand();
    engine().setKeepScreenOn(true);
    HttpUtils::setRequestCount(0);
    Constants::world().setRequestCount(0);
    root().child(QStringLiteral("service")).onClick([] {
        Constants::native().showConversations();
    });
}

void GameStart::start()
{
    flows.spawn(QStringLiteral("gameStart"), gameStart());
}

void GameStart::update(double dt)
{
    _loading.update(dt);
}

engine::Task<> GameStart::gameStart()
{
    Constants::i18n().Init(QString::fromStdString(Config::lang));
    // The start-up scene's own texts are set once its language is known.
    LocalText::apply(root(), Constants::i18n());
    Config::userPhoneInfo = Constants::native().checkIsRunningInEmulator().toStdString();
    Constants::settings().loadSettings();
    Constants::soundMgr().init();
    const QString channel = Constants::native().getPackageChanel();
    // An empty channel name leaves the configured one in place.
    if (!channel.isEmpty())
        Config::packageChannel = channel.toStdString();
    co_await getGameConfig();
}

engine::Task<> GameStart::getGameConfig()
{
    // Without a configuration nothing can go on: a request that fails outright (no network)
    // gets the same message as a refused one, so the player can try again.
    std::optional<CommonResult_gameConfig> reply;
    try {
        reply = co_await GameApi::getGameConfig();
    } catch (...) {
        // Only logs; the reply stays empty and the test below treats it like a refusal.
        engine::logFailure(QStringLiteral("game configuration failed"));
    }
    if (!reply || !reply->succ || !reply->data) {
        showNetworkMessage();
        co_return;
    }
    Config::gameConfig = *reply->data;
    // The location is awaited before the login because the region check there comes first. Its
    // return value is not used, and a failed lookup does not stop the login.
    co_await getUserAddress();
    co_await autoLogin();
}

engine::Task<std::optional<UserAdd>> GameStart::getUserAddress()
{
    // Limits the retries, which are nested calls sharing this counter: counting from 0, five
    // requests go out and the sixth call returns at once.
    if (requestIpTimes > 4)
        co_return std::nullopt;
    ++requestIpTimes;
    UserAdd address;
    Address received;
    try {
        const std::string text = co_await UserApi::getIp();
        engine::log(QString::fromStdString(text));
        received = json_model::decode<Address>(text);
    } catch (...) {
        engine::logFailure(QStringLiteral("geolocation failed"));
        // An exception ends the lookup without a retry and leaves the location in Config as it
        // was. Only a reply that decodes but does not report success is asked for again.
        co_return address;
    }
    if (received.status != "success") {
        co_await getUserAddress();
        co_return std::nullopt;
    }
    address.region = lowerWithoutSpaces(received.regionName);
    address.country = lowerWithoutSpaces(received.country);
    address.city = lowerWithoutSpaces(received.city);
    Config::city = address.city;
    Config::country = address.country;
    Config::region = received.regionName;
    co_return address;
}

engine::Task<> GameStart::autoLogin()
{
    // Checked before the token is touched, so a restricted player stays on this scene.
    if (Constants::isForbenArea()) {
        PlayerMessage::showRestrictedRegion();
        co_return;
    }
    const std::string token = Constants::getAccessToken();
    if (token.empty()) {
        ResLoder::loadScene(QStringLiteral("login"), 0);
        co_return;
    }
    Constants::updateAccessToken(token);
    // Without a usable reply the player gets the network box and can try again, and the
    // stored token is kept.
    const auto reply = co_await refreshAccessToken();
    // Three outcomes are kept apart: no usable reply offers another try, a granted token opens the
    // hall, and any other reply leads to the login scene.
    if (!reply) {
        showNetworkMessage();
        co_return;
    }
    if (grantsToken(*reply)) {
        const std::string newToken = reply->data->token;
        // The history entry is found by the old token, so both values are passed on.
        updateLoginHistoryInfo(token, newToken);
        Constants::updateAccessToken(newToken);
        ResLoder::loadScene(QStringLiteral("hall"), 0);
        Constants::native().googleEvent(
            QStringLiteral("login"), QStringLiteral("{ type = modify }"));
        Constants::native().facebookEvent(QStringLiteral("login"));
        co_return;
    }
    ResLoder::loadScene(QStringLiteral("login"), 0);
}

// Replaces the token in the first history entry that holds the old one and leaves the other fields
// alone. With tokens a, b, b and old token b, only the second entry changes. The store is written
// only when a match is found.
void GameStart::updateLoginHistoryInfo(const std::string& oldToken, const std::string& newToken)
{
    auto& store = Constants::store();
    const QString stored = store.get(historyKey);
    if (stored.isEmpty())
        return;
    // Edited as JSON rather than re-encoded from records, so the stored form is kept as it is.
    auto history = nlohmann::ordered_json::parse(stored.toStdString(), nullptr, false);
    // Parsing is told not to throw, so broken text gives a discarded value, which is no array and
    // ends here with the stored text untouched.
    if (!history.is_array())
        return;
    for (auto& entry : history) {
        // An entry without a token yields null, which never equals a string, so it is passed over.
        if (entry.is_object() && entry.value("token", nlohmann::ordered_json()) == oldToken) {
            entry["token"] = newToken;
            store.set(historyKey, QString::fromStdString(history.dump()));
            return;
        }
    }
}
