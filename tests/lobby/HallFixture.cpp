/*
 * Brings a real lobby up inside a test process and lets tests drive it. SetUp() starts the
 * backend, then the registry, the connection control, a signed-in account and finally a windowless
 * engine that knows the scenes; TearDown() takes this apart from the engine back to the backend.
 * Tests normally write to the player's account first, then call enterLobby(), then click and read
 * elements. The account helpers go straight to the backend's database by uid, so a lobby already
 * loaded need not show a change until it asks the server again.
 */
#include "tests/lobby/HallFixture.h"

#include "api/GameApi.h"
#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "app/GameControl.h"
#include "app/SceneSetup.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/Testing.h"
#include "lobby/Hall.h"
#include "lobby/HallPages.h"
#include "lobby/LobbyPictures.h"
#include "lobby/ShortDate.h"
#include "net/CommonResult_gameConfig.h"
#include "registry/Constants.h"
#include "sandbox/Accounts.h"
#include "sandbox/Database.h"
#include "sandbox/Tokens.h"
#include "world/RumWorld.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <SQLiteCpp/Statement.h>
#include <ostream>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

void HallFixture::SetUp()
{
    engine::Log::instance().clear();
    engine::Log::instance().setEcho(false);

    // Comes first because the game configuration, the account and the token below all come from
    // the running sandbox. When it fails, ASSERT leaves SetUp() and the test body does not run.
    ASSERT_TRUE(startBackend(backendSettings()));
    Config::country = "india";
    Config::region = "Maharashtra";
    Config::register_ = false;
    Config::isLegalState = true;
    Config::userPhoneInfo = "desktop test machine";
    Constants::init({ .dataDir = dataDir.path(), .host = {} });
    Constants::currentType = 0;
    // These caches are static and outlive a test, so a profile, message list or count left by the
    // previous one could be shown as this player's.
    UserApi::userProfileCache.reset();
    UserApi::dailyActivity.reset();
    UserApi::messageCache.clear();
    WalletApi::userKycdocCache.reset();
    GameApi::onlineData.reset();
    GameControl::start(Constants::world());

    // The game configuration the start-up would have fetched.
    Config::gameConfig = *CommonResult_gameConfig::parse(
        R"({"succ":true,"data":)" + sandbox->database().configValue("game_config") + "}")
                              .data;

    uid = sandbox->accounts().create(mobile, "secret-1", "test");
    sandbox->accounts().set(uid, Accounts::Field::Name, "Asha Rao");
    Constants::updateAccessToken(sandbox->tokens().issue(uid));

    engine::EngineOptions options;
    options.showWindow = false;
    engine = std::make_unique<engine::Engine>(options);
    addLobbyPictures(engine->commonPictures());
    // Runs at every load of "hall", a reload included, so hallLoads goes from 1 to 2 on the first
    // reload and tells a new lobby from the old one.
    engine->registerScene(u"hall"_s, [this](const engine::SceneContext& context) {
        prepareScene(context);
        ++hallLoads;
        return std::make_unique<Hall>(context);
    });
    for (const char* name : { "GameScene", "wallet", "login", "Loading" })
        registerScreen<engine::SceneController>(*engine, QString::fromLatin1(name));
}

void HallFixture::TearDown()
{
    // The engine goes first, because its Hall uses the registry and the connection; the control
    // goes before the registry, whose world it was handed. GameControl::shutdown() has to accept a
    // second call, as one test already stops the control itself.
    engine.reset();
    GameControl::shutdown();
    Constants::shutdown();
    sandbox.reset();
    Config::register_ = false;
    Config::accessToken.clear();
    Constants::currentType = 0;
}

void HallFixture::loadLobby(const QString& lang)
{
    Constants::i18n().switchLang(lang);
    // Written before the load, since the new lobby looks at these dates while it starts.
    // reloadLobby() does not write them again, so a test can remove one in between to let that
    // page open.
    if (quietLobby) {
        Constants::store().set(u"dayDailyBonusShowDate"_s, todayShortDate());
        Constants::store().set(u"dayFirstChargeShowDate"_s, todayShortDate());
    }
    ResLoder::loadScene(u"hall"_s, 0);
    ASSERT_TRUE(reachesScene(u"hall"_s));
}

void HallFixture::enterLobby(const QString& lang)
{
    loadLobby(lang);
    ASSERT_TRUE(waitFor([this] {
        return Constants::world().getLoginState() == 2 && hall().initialised();
    })) << "the lobby did not finish its start";
    settle();
}

void HallFixture::reloadLobby()
{
    // The scene name is "hall" before and after, so the load count is what shows that the
    // controller is the new one.
    const int loads = hallLoads;
    ResLoder::loadScene(u"hall"_s, 0);
    ASSERT_TRUE(waitFor([this, loads] {
        auto* now = dynamic_cast<Hall*>(engine->controller());
        return hallLoads > loads && now && now->initialised();
    })) << "the lobby did not start again";
    settle();
}

Hall& HallFixture::hall() const
{
    return *dynamic_cast<Hall*>(engine->controller());
}

void HallFixture::buildAllPages() const
{
    for (const QString& name : hall()._hallPages->pageNames())
        hall()._hallPages->getPage(name);
}

void HallFixture::waitForEvents()
{
    QEventLoop loop;
    QTimer::singleShot(8, &loop, &QEventLoop::quit);
    loop.exec();
}

bool HallFixture::reachesScene(const QString& name)
{
    return waitFor([this, &name] { return engine->sceneName() == name && engine->controller(); });
}

void HallFixture::confirmMessages()
{
    SceneFixture::confirmMessages();
    settle();
}

void HallFixture::answer(bool yes)
{
    ASSERT_TRUE(waitFor([this] { return questionOpen(); }));
    answerQuestion(yes);
    settle();
}

void HallFixture::click(const QString& path)
{
    et::click(path);
    settle();
}

bool HallFixture::shown(const QString& path) const
{
    // A page never asked for is not built: not shown either.
    const engine::Node element = engine->sceneRoot().find(path);
    return element && element.isVisible();
}

void HallFixture::setBalance(std::int64_t deposit, std::int64_t winnings)
{
    // Both amounts are in paise: 12345 and 500 make the ₹128.45 the lobby shows.
    sql("UPDATE accounts SET deposit = " + std::to_string(deposit)
        + ", winnings = " + std::to_string(winnings) + " WHERE uid = " + std::to_string(uid));
}

void HallFixture::setTotalDeposit(std::int64_t paise)
{
    sql("UPDATE accounts SET total_deposit = " + std::to_string(paise)
        + " WHERE uid = " + std::to_string(uid));
}

void HallFixture::addMessage(const std::string& id, const std::string& name, int type, int reward)
{
    // Bound values need no quoting, so a name may hold an apostrophe. The details are made from
    // the name, which tests rely on, and done = 0 leaves the message waiting.
    SQLite::Statement q(sandbox->database().sql(),
        "INSERT INTO messages (id, uid, name, details, type, reward, done, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, 0, 0)");
    q.bind(1, id);
    q.bind(2, uid);
    q.bind(3, name);
    q.bind(4, "Details of " + name);
    q.bind(5, type);
    q.bind(6, reward);
    q.exec();
}

void HallFixture::setDailyRecord(int count, std::int64_t ts)
{
    sql("INSERT OR REPLACE INTO activity_records (uid, activity_id, count, ts) VALUES ("
        + std::to_string(uid) + ", 1002, " + std::to_string(count) + ", " + std::to_string(ts)
        + ")");
}

void HallFixture::sql(const std::string& statement)
{
    sandbox->database().sql().exec(statement);
}

std::string HallFixture::profileName()
{
    // Asks the backend, not the lobby's cached profile, so it shows what was really stored.
    return sandbox->accounts().find(uid)->name;
}
