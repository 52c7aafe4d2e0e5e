/*
 * Runs the real start-up driver, GameStart, against a local server with canned replies and checks
 * where the player ends up: on login, in the lobby, or on Loading with a message. The replies
 * cover the configuration, the geolocation and the token refresh, asked for in that order. A test
 * calls start, may then fill the store or lower limits, and goes on with run and settle. stop must
 * follow, since Constants, Config and HttpUtils hold state shared by the whole process. Captured
 * messages and the server's request log show how far the start-up got.
 */
#include "app/SceneSetup.h"
#include "core/Config.h"
#include "core/events/OptionBase.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/Testing.h"
#include "loading/GameStart.h"
#include "net/HttpUtils.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "tests/net/RecordingServer.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <deque>
#include <gtest/gtest.h>

namespace {

const QString kHistory = QStringLiteral("login_history_info");

// Holds plain pointers to string literals, so a Geo can be copied and kept freely.
struct Geo {
    const char* status;
    const char* country;
    const char* region;
    const char* city;
};

struct StartCase {
    const char* name;
    const char* storedToken; // "" for a first install
    std::vector<Geo> geo; // replies in order; the last one repeats
    bool refreshAccepted;
    // Empty in the restricted rows, where the test returns before comparing it.
    const char* scene; // where the start-up ends
    bool restricted; // ends on the restricted-region message instead
    // The exact number of geolocation requests expected, repeated ones included.
    int lookups;
};

// data goes in as raw JSON, so a caller with nothing to send passes the text null. msg is put
// between quotes without escaping, so it must hold no quotes or backslashes.
QByteArray envelope(bool succ, const QByteArray& data, const QByteArray& msg = "")
{
    return "{\"succ\":" + QByteArray(succ ? "true" : "false")
        + ",\"code\":0,\"status\":0,\"data\":" + data + ",\"msg\":\"" + msg + "\"}";
}

// Not derived from a gtest class, so it can be joined with either Test or TestWithParam without
// giving a suite two Test bases. In return each suite has to call stop from its own TearDown.
class StartUpFixture {
protected:
    void start(std::vector<Geo> geo, bool configAccepted = true, bool refreshAccepted = true)
    {
        // The list needs at least one entry if a lookup is to be answered from it, as respond
        // reads the front of the queue.
        _geo.assign(geo.begin(), geo.end());
        _configAccepted = configAccepted;
        _refreshAccepted = refreshAccepted;
        server.setResponder([this](const RecordedRequest& request) { return respond(request); });
        Config::baseUrl = server.origin().toStdString() + "/api";
        Config::ipServiceHost = server.origin().toStdString();

        // The store is set up here, so tests write their tokens after start and before run.
        Constants::init({ .dataDir = dir.path(), .host = {} });
        // Keeps a copy of each posted message for the checks; the scene's own message box still
        // reacts to the same event.
        Constants::EventBus().Register(QStringLiteral("message_open"),
            EventListener(this, "capture", [this](const std::any& payload) {
                messages.push_back(std::any_cast<OptionBase>(payload));
            }));
        // The lookup count is static and outlives a test. Left at five, it would keep the next
        // test from making any lookup.
        GameStart::requestIpTimes = 0;
        engine::EngineOptions options;
        options.showWindow = false;
        engine = std::make_unique<engine::Engine>(options);
        // Only Loading gets its driver here; login and hall serve just as places to arrive at.
        registerScreen<GameStart>(*engine, QStringLiteral("Loading"));
    }

    void run() { engine->loadScene(QStringLiteral("Loading")); }

    void stop()
    {
        // The engine and its screen go first, while Constants is still up.
        engine.reset();
        Constants::shutdown();
        Config::accessToken.clear();
        Config::country.clear();
        Config::region.clear();
        Config::city.clear();
        Config::gameConfig = {};
        // Some tests lower these limits, which would otherwise carry over into the next test.
        HttpUtils::SendTimeOutMs = 30000;
        HttpUtils::SendDeadlineMs = 60000;
        HttpUtils::MaxReplyBytes = 4 * 1024 * 1024;
    }

    // Frames until the start-up has left the Loading scene or shown a message.
    void settle()
    {
        // Real time bounds the loop, because replies come in through the Qt event loop at the
        // server's pace and not by frame count.
        QElapsedTimer clock;
        clock.start();
        int frames = 0;
        while (clock.elapsed() < 5000) {
            engine->step(1.0 / 60);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // A new scene name is not enough, as another load may still be pending.
            const bool left = engine->sceneName() != u"Loading" && !engine->isLoadPending();
            // The condition has to hold on six frames before the return, which gives a further
            // message or scene change the chance to show up.
            if ((left || !messages.empty()) && ++frames > 5)
                return;
        }
        // FAIL leaves settle only; the calling test goes on to its own checks.
        FAIL() << "the start-up did not finish";
    }

    // Counts by prefix, so a query string makes no difference, and over the whole life of the
    // server, restarts included.
    int requestsTo(const char* path) const
    {
        int count = 0;
        for (const auto& request : server.requests())
            count += request.target.startsWith(path);
        return count;
    }

    // Picks the reply by path. For each path an override set by the test comes before the standard
    // reply and stays in force until it is reset. This function answers every request; a responder
    // that wants to leave one unanswered returns nullopt itself.
    std::optional<CannedReply> respond(const RecordedRequest& request)
    {
        if (request.target.startsWith("/api/game/config/get") && _configDropped)
            return CannedReply::dropped();
        if (request.target.startsWith("/api/game/config/get") && configReply)
            return *configReply;
        if (request.target.startsWith("/api/game/config/get"))
            return CannedReply::json(_configAccepted
                    ? envelope(true, "{\"min_recharge_amount\":100}")
                    : envelope(false, "null", "down"));
        if (request.target.startsWith("/json/") && geoReply)
            return *geoReply;
        if (request.target.startsWith("/json/")) {
            // Taken as a copy, because the pop below destroys the entry. With fail and then Mumbai
            // queued, the first request gets fail, and the second and later ones get Mumbai.
            const Geo geo = _geo.front();
            if (_geo.size() > 1)
                _geo.pop_front();
            return CannedReply::json(
                QStringLiteral(R"({"status":"%1","country":"%2","regionName":"%3","city":"%4"})")
                    .arg(QString::fromUtf8(geo.status), QString::fromUtf8(geo.country),
                        QString::fromUtf8(geo.region), QString::fromUtf8(geo.city))
                    .toUtf8());
        }
        if (request.target.startsWith("/api/user/token/refresh") && refreshReply)
            return *refreshReply;
        if (request.target.startsWith("/api/user/token/refresh"))
            return CannedReply::json(_refreshAccepted ? envelope(true, R"({"uid":7,"token":"new"})")
                                                      : envelope(false, "null", "expired"));
        return CannedReply::json(envelope(false, "null", "unknown"), 404);
    }

    TempDir dir;
    RecordingServer server;
    std::unique_ptr<engine::Engine> engine;
    std::vector<OptionBase> messages;
    bool _configDropped = false;
    std::optional<CannedReply> refreshReply; // replaces the refresh's answer while set
    std::optional<CannedReply> configReply; // the same for the configuration
    std::optional<CannedReply> geoReply; // and for the geolocation

private:
    std::deque<Geo> _geo;
    bool _configAccepted = true;
    bool _refreshAccepted = true;
};

class StartUpDecisionTest : public StartUpFixture, public ::testing::TestWithParam<StartCase> {
protected:
    void TearDown() override { stop(); }
};

TEST_P(StartUpDecisionTest, EndsWhereTheRulesSay)
{
    const StartCase& c = GetParam();
    start(c.geo, true, c.refreshAccepted);
    // An empty token stands for a first install: neither a token nor a history is stored.
    if (*c.storedToken) {
        Constants::store().set(QStringLiteral("access_token"), QString::fromUtf8(c.storedToken));
        Constants::store().set(
            kHistory, QStringLiteral(R"([{"type":"phone","token":"old","imgUrl":""}])"));
    }
    run();
    settle();

    EXPECT_EQ(requestsTo("/json/"), c.lookups);
    if (c.restricted) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].message, QString::fromLatin1(PlayerMessage::restrictedRegionMessage));
        EXPECT_EQ(engine->sceneName(), QStringLiteral("Loading"));
        // The region is judged before the stored token is used, so a restricted player causes no
        // refresh.
        EXPECT_EQ(requestsTo("/api/user/token/refresh"), 0);
        return;
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(engine->sceneName(), QString::fromLatin1(c.scene));
    // An accepted refresh replaces old by new in both places that keep the token. A refused one
    // leaves the stored token as it was.
    if (c.refreshAccepted && *c.storedToken) {
        EXPECT_EQ(Constants::store().get(QStringLiteral("access_token")), QStringLiteral("new"));
        EXPECT_EQ(Constants::store().get(kHistory),
            QStringLiteral(R"([{"type":"phone","token":"new","imgUrl":""}])"));
    } else if (*c.storedToken) {
        EXPECT_EQ(Constants::store().get(QStringLiteral("access_token")), QStringLiteral("old"));
    }
}

// Passes the region check, so the tests about other steps use it.
const Geo kMumbai { "success", "India", "Maharashtra", "Mumbai" };

// FiveFailedLookups gets its single fail reply five times and is then restricted. The listed
// regions come with odd spacing or in capitals, since the comparison must ignore both.
INSTANTIATE_TEST_SUITE_P(StartUp, StartUpDecisionTest,
    ::testing::Values(StartCase { "FirstInstall", "", { kMumbai }, true, "login", false, 1 },
        StartCase { "FiveFailedLookups", "", { { "fail", "", "", "" } }, true, "", true, 5 },
        StartCase {
            "FailsThenSucceeds", "", { { "fail", "", "", "" }, kMumbai }, true, "login", false, 2 },
        StartCase { "ListedRegionOddSpacing", "old",
            { { "success", "India", " andhra  Pradesh", "x" } }, true, "", true, 1 },
        StartCase { "ListedRegionInCapitals", "old", { { "success", "India", "TELANGANA", "x" } },
            true, "", true, 1 },
        StartCase {
            "OtherCountry", "old", { { "success", "Nepal", "Bagmati", "x" } }, true, "", true, 1 },
        StartCase { "RefreshRefused", "old", { kMumbai }, false, "login", false, 1 },
        StartCase { "RefreshAccepted", "old", { kMumbai }, true, "hall", false, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

class StartUpTest : public StartUpFixture, public ::testing::Test {
protected:
    void TearDown() override { stop(); }
};

TEST_F(StartUpTest, LocationKeepsTheRegionAsReceivedAndCleansTheRest)
{
    start({ { "success", "India", "Madhya Pradesh", "New Delhi" } });
    run();
    settle();
    // The region keeps its capitals and its space, while New Delhi becomes newdelhi, in lower case
    // and without the space.
    EXPECT_EQ(Config::region, "Madhya Pradesh");
    EXPECT_EQ(Config::country, "india");
    EXPECT_EQ(Config::city, "newdelhi");
}

TEST_F(StartUpTest, ConfigurationFailureShowsAForcedMessageWhoseConfirmStartsAgain)
{
    start({ kMumbai }, false);
    run();
    settle();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].force);
    EXPECT_EQ(messages[0].message, Constants::i18n().text(QStringLiteral("text_warm_network")));
    // The configuration is asked for first, and when it fails no lookup is made.
    EXPECT_EQ(requestsTo("/json/"), 0);

    ASSERT_TRUE(messages[0].confirmCallBack);
    // The callback belongs to the captured message, so the list is cleared only after the call. It
    // has to be cleared, or settle would stop on the old message.
    messages[0].confirmCallBack();
    messages.clear();
    settle();
    // One request for each run. The second is refused as well, so a new message ends the second
    // settle.
    EXPECT_EQ(requestsTo("/api/game/config/get"), 2);
}

TEST_F(StartUpTest, UnreachableConfigurationShowsTheSameForcedMessage)
{
    // start leaves this flag alone, so it can be set beforehand.
    _configDropped = true;
    start({ kMumbai });
    run();
    settle();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].force);
    EXPECT_EQ(messages[0].message, Constants::i18n().text(QStringLiteral("text_warm_network")));
}

TEST_F(StartUpTest, LookupsStopAfterFivePerProcessAcrossRestarts)
{
    start({ { "fail", "", "", "" } });
    run();
    settle();
    ASSERT_EQ(requestsTo("/json/"), 5);
    messages.clear();
    run(); // the player confirms a later failure: the start-up runs again
    settle();
    // The second run asks for the configuration again but makes no lookup, as the five are used
    // up.
    EXPECT_EQ(requestsTo("/json/"), 5);
    EXPECT_EQ(requestsTo("/api/game/config/get"), 2);
}

// Replies to the token refresh that carry no usable envelope.
struct HostileRefresh {
    const char* name;
    // A function and not a ready reply, because the redirect row needs the server's origin, which
    // is known only once the fixture exists.
    std::function<CannedReply(const QByteArray& origin)> reply; // nullopt-free: held when empty
    bool held = false; // no answer at all

    // Gives gtest a readable name to print in place of the bytes of the row.
    friend void PrintTo(const HostileRefresh& row, std::ostream* os) { *os << row.name; }
};

class HostileRefreshTest : public StartUpFixture, public ::testing::TestWithParam<HostileRefresh> {
protected:
    void TearDown() override { stop(); }
};

TEST_P(HostileRefreshTest, ShowsTheNetworkBoxAndConfirmingTriesAgain)
{
    start({ kMumbai });
    // Lowered so that stalled and trickled replies fail well within the 5000 ms that settle
    // allows. The size limit of 65536 bytes lies below the oversized body of 102402.
    HttpUtils::SendTimeOutMs = 300;
    HttpUtils::SendDeadlineMs = 600;
    HttpUtils::MaxReplyBytes = 64 * 1024;
    Constants::store().set(QStringLiteral("access_token"), QStringLiteral("old"));
    // Only the refresh is held back, and other requests go on to respond. The held row has an
    // empty reply function, which must not be called.
    if (GetParam().held)
        server.setResponder([this](const RecordedRequest& request) -> std::optional<CannedReply> {
            if (request.target.startsWith("/api/user/token/refresh"))
                return std::nullopt;
            return respond(request);
        });
    else
        refreshReply = GetParam().reply(server.origin());
    run();
    settle();

    ASSERT_EQ(messages.size(), 1u) << "the player was left on Loading without a word";
    EXPECT_TRUE(messages[0].force);
    EXPECT_EQ(messages[0].message, Constants::i18n().text(QStringLiteral("text_warm_network")));
    // A reply that cannot be used is not a refusal: the player stays on Loading and keeps the
    // token, where a refusal would open login.
    EXPECT_EQ(engine->sceneName(), QStringLiteral("Loading"));
    EXPECT_EQ(Constants::store().get(QStringLiteral("access_token")), QStringLiteral("old"));

    // The server is well again: confirming runs the whole start-up and reaches the lobby.
    refreshReply.reset();
    // Needed after the held row, whose responder would go on leaving the refresh unanswered.
    server.setResponder([this](const RecordedRequest& request) { return respond(request); });
    messages[0].confirmCallBack();
    messages.clear();
    settle();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(engine->sceneName(), QStringLiteral("hall"));
    EXPECT_EQ(requestsTo("/api/game/config/get"), 2);
}

INSTANTIATE_TEST_SUITE_P(Replies, HostileRefreshTest,
    ::testing::Values(
        HostileRefresh { "ConnectionClosed", [](auto&) { return CannedReply::dropped(); } },
        HostileRefresh { "ConnectionReset", [](auto&) { return CannedReply::resetting(); } },
        HostileRefresh {
            "NotFoundPage", [](auto&) { return CannedReply::json("<h1>Not Found</h1>", 404); } },
        HostileRefresh {
            "ServerError", [](auto&) { return CannedReply::json("Internal Server Error", 500); } },
        HostileRefresh { "InvalidJson", [](auto&) { return CannedReply::json(R"({"succ":tru)"); } },
        HostileRefresh { "WrongTypes",
            [](auto&) { return CannedReply::json(R"({"succ":"yes","data":{"token":5}})"); } },
        HostileRefresh { "NotAnObject", [](auto&) { return CannedReply::json("[1,2,3]"); } },
        HostileRefresh { "RedirectLoop",
            [](const QByteArray& origin) {
                // Points back at the path that was asked for, so following it brings the same
                // reply again.
                return CannedReply::redirect(origin + "/api/user/token/refresh");
            } },
        HostileRefresh { "Trickled",
            [](auto&) {
                // The body is a valid accepted refresh, so only its slow delivery can make this
                // row fail.
                return CannedReply::json(envelope(true, R"({"uid":7,"token":"new"})")).trickled(40);
            } },
        HostileRefresh { "Oversized",
            [](auto&) { return CannedReply::json(QByteArray(100 * 1024, ' ') + "{}"); } },
        HostileRefresh { "Stalled", {}, true }),
    [](const auto& info) { return std::string(info.param.name); });

// A configuration server that is slow, trickles, resets or fails, met through the real scene.
struct ConfigChaos {
    const char* name;
    CannedReply reply;

    friend void PrintTo(const ConfigChaos& row, std::ostream* os) { *os << row.name; }
};

class ConfigChaosTest : public StartUpFixture, public ::testing::TestWithParam<ConfigChaos> {
protected:
    void TearDown() override { stop(); }

    // Looks at the scene itself and not at the captured event. Hidden boxes are passed over, and
    // an empty node comes back if none is visible, which the caller tests with isValid.
    engine::Node visibleBox() const
    {
        for (const engine::Node& box :
            engine->sceneRoot().child(QStringLiteral("MessageUI")).children())
            if (box.name() == u"MessageBox" && box.isVisible())
                return box;
        return {};
    }
};

TEST_P(ConfigChaosTest, TheNetworkBoxShowsOverAQuietOverlayAndItsConfirmTriesAgain)
{
    start({ kMumbai });
    HttpUtils::SendTimeOutMs = 300;
    HttpUtils::SendDeadlineMs = 600;
    configReply = GetParam().reply;
    run();
    settle();

    const engine::Node box = visibleBox();
    ASSERT_TRUE(box.isValid()) << "no message box on the screen";
    EXPECT_EQ(box.child(QStringLiteral("content")).text(),
        Constants::i18n().text(QStringLiteral("text_warm_network")));
    // Each part is checked on its own, as a single one left visible would still mean the overlay
    // is up.
    for (const char* part : { "loading/block", "loading/back", "loading/animal" })
        EXPECT_FALSE(engine->sceneRoot().child(QString::fromLatin1(part)).isVisible()) << part;

    configReply.reset();
    messages.clear();
    const int asked = requestsTo("/api/game/config/get"); // the transport may have retried
    // Clicks the real button, so the way from the box to its callback is covered too. With no
    // stored token the new run ends on login.
    engine::testing::click(box.child(QStringLiteral("confirm")));
    settle();
    EXPECT_EQ(engine->sceneName(), QStringLiteral("login"));
    EXPECT_EQ(requestsTo("/api/game/config/get"), asked + 1);
}

// The configuration itself is acceptable; only the delay makes it fail under the lowered limits.
CannedReply slowConfig()
{
    return CannedReply::json(envelope(true, "{\"min_recharge_amount\":100}")).after(3000);
}

// Acceptable content again, this time handed over too slowly.
CannedReply tricklingConfig()
{
    return CannedReply::json(envelope(true, "{\"min_recharge_amount\":100}")).trickled(40);
}

INSTANTIATE_TEST_SUITE_P(Servers, ConfigChaosTest,
    ::testing::Values(ConfigChaos { "Slow", slowConfig() },
        ConfigChaos { "Trickling", tricklingConfig() },
        ConfigChaos { "Reset", CannedReply::resetting() },
        ConfigChaos {
            "ServerError", CannedReply::json("<html>500 Internal Server Error</html>", 500) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, AnOversizedOrForgedGeolocationStillRestrictsAndLogsOneSafeLine)
{
    start({ kMumbai });
    HttpUtils::MaxReplyBytes = 64 * 1024;
    // 204800 blank bytes, well over the limit of 65536 set above.
    geoReply = CannedReply::json(QByteArray(200 * 1024, ' '));
    run();
    settle();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, QString::fromLatin1(PlayerMessage::restrictedRegionMessage));
    // A full stop and start within one test: the size limit is restored and the lookup count goes
    // back to zero, so the second part makes its lookups again.
    stop();
    messages.clear();

    // A reply that tries to write log lines of its own stays on its one line.
    start({ kMumbai });
    geoReply = CannedReply::json("{\"status\":\"fail\"}\n00:00:00.000 Login successfully.");
    run();
    settle();
    // The log must hold a backslash and an n where the reply had a real line break.
    EXPECT_TRUE(engine::Log::instance().contains(
        QStringLiteral("{\"status\":\"fail\"}\\n00:00:00.000 Login successfully.")));
    for (const QString& line : engine::Log::instance().lines())
        EXPECT_FALSE(line.startsWith(QStringLiteral("00:00:00.000"))) << line.toStdString();
}

TEST_F(StartUpTest, AnAcceptedRefreshWithoutATokenOpensTheLogin)
{
    start({ kMumbai });
    Constants::store().set(QStringLiteral("access_token"), QStringLiteral("old"));
    // Accepted, but with an empty token: the player has to sign in, and the stored token must not
    // be overwritten with nothing.
    refreshReply = CannedReply::json(envelope(true, R"({"uid":7,"token":""})"));
    run();
    settle();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(engine->sceneName(), QStringLiteral("login"));
    EXPECT_EQ(Constants::store().get(QStringLiteral("access_token")), QStringLiteral("old"));
}

} // namespace
