/*
 * Checks what the lobby does on its own at its start and what it shows before and after its
 * replies arrive. Tests first set up the account, the stored dates or the shared Config and
 * Constants values, then choose how far to wait: enterLobby() for a finished start, loadLobby()
 * for a loaded scene, or a bare loadScene() with stepped frames for moments in between. Results
 * are read from scene elements, open pages, analytics events and the backend.
 */
#include "api/GameApi.h"
#include "api/UserApi.h"
#include "app/GameControl.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/Testing.h"
#include "lobby/Hall.h"
#include "lobby/HallPages.h"
#include "registry/Constants.h"
#include "sandbox/Accounts.h"
#include "tests/lobby/HallFixture.h"
#include "world/RumWorld.h"

#include <QRegularExpression>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

class LobbyStartTest : public HallFixture {
protected:
    int reportsNamed(const QString& name) const
    {
        int count = 0;
        for (const AnalyticsEvent& event : analytics())
            count += event.name == name;
        return count;
    }
    // The names of the lobby's open pages.
    QStringList openPages() const
    {
        // pageMap is filtered by isOpen(), since a page can be built and still closed: getPage()
        // builds without opening.
        QStringList open;
        for (auto it = hall()._hallPages->pageMap.cbegin(); it != hall()._hallPages->pageMap.cend();
             ++it)
            if (it.value()->isOpen())
                open.append(it.key());
        return open;
    }
};

TEST_F(LobbyStartTest, ANewPlayersPagesOpenOneAtATimeOncePerVisit)
{
    // Just registered, with the daily bonus, a waiting reward and the first-deposit offer.
    Config::register_ = true;
    // Without today's dates in the store the daily page and the offer are due too, so four pages
    // want to open at the same start.
    quietLobby = false;
    addMessage("m-welcome", "Welcome bonus", 1, 2500);
    loadLobby();
    ASSERT_TRUE(waitFor([this] { return hall().initialised(); }));
    settle();
    EXPECT_EQ(openPages(), QStringList { u"how"_s }) << "the others wait for it";

    // Closing the top page must bring up exactly the next: how, daily, message, firstCharge.
    // Comparing the whole list also catches a second page that opens too early.
    for (const QString& next : { u"daily"_s, u"message"_s, u"firstCharge"_s }) {
        hall()._hallPages->topOpenPage()->onClosePageActive();
        settle();
        EXPECT_EQ(openPages(), QStringList { next });
    }
    hall()._hallPages->topOpenPage()->onClosePageActive();
    settle();
    EXPECT_TRUE(openPages().isEmpty());

    // The reward still waits, but the inbox does not open again in this visit.
    Constants::EventBus().Post(u"user_profile_update"_s);
    settle();
    EXPECT_TRUE(openPages().isEmpty());
}

TEST_F(LobbyStartTest, AReturnToTheLobbyShowsWhatItKnewAtOnce)
{
    setBalance(12345, 500);
    enterLobby();
    ResLoder::loadScene(u"hall"_s, 0);
    // The frame that builds the new lobby, before any of its replies.
    engine->step(1.0 / 60);
    // Proves that the single step did build the second lobby; without it the checks below could
    // pass on the first one.
    ASSERT_EQ(hallLoads, 2);
    EXPECT_EQ(node(u"playerInfo/text_name"_s).text(), u"Asha Rao"_s);
    EXPECT_EQ(node(u"playerInfo/coin_bg/Text"_s).text(), u"₹128.45"_s);
    EXPECT_EQ(node(u"totalOnline/count1"_s).text(), QString::number(GameApi::onlineData->total));
    // Still starting, so the texts above came from the caches of the first visit and not from a
    // finished new start.
    EXPECT_FALSE(hall().initialised());
}

TEST_F(LobbyStartTest, APageIsBuiltWhenFirstAskedForAndDrawnInTheScenesOrder)
{
    enterLobby();
    // find() is used rather than shown(), which is also false for a page that is built but hidden.
    EXPECT_FALSE(engine->sceneRoot().find(u"page_root/invoice"_s));
    EXPECT_FALSE(engine->sceneRoot().find(u"page_root/more"_s));

    // Asked for in the other order, drawn as the scene lists them: the side menu first.
    hall()._hallPages->getPage(u"invoice"_s);
    hall()._hallPages->getPage(u"more"_s);
    const engine::Node invoice = node(u"page_root/invoice"_s);
    EXPECT_LT(node(u"page_root/more"_s).siblingIndex(), invoice.siblingIndex());
    EXPECT_FALSE(invoice.isVisible());
    // Its static texts are set as the scene's were at load.
    const QString title = Constants::i18n().text(u"text_invoice_title"_s);
    // A std::function because the search calls itself; it goes down through the children and stops
    // at the first element with the title.
    const std::function<bool(const engine::Node&)> shows = [&](const engine::Node& element) {
        if (element.text() == title)
            return true;
        for (const engine::Node& child : element.children())
            if (shows(child))
                return true;
        return false;
    };
    EXPECT_TRUE(shows(invoice));
}

TEST_F(LobbyStartTest, ShowsTheStoredProfileAndTheOnlineCount)
{
    setBalance(12345, 500);
    enterLobby();

    // Nothing is built for the pages before they are asked for; then each one has its elements.
    EXPECT_FALSE(engine->sceneRoot().find(u"page_root/invoice"_s));
    buildAllPages();
    for (const QString& path : Hall::elementPaths())
        EXPECT_TRUE(engine->sceneRoot().find(path)) << path.toStdString();
    EXPECT_EQ(node(u"playerInfo/text_name"_s).text(), u"Asha Rao"_s);
    EXPECT_EQ(node(u"playerInfo/coin_bg/Text"_s).text(), u"₹128.45"_s);
    EXPECT_EQ(node(u"room_view/topPanel/coin/count"_s).text(), u"₹128.45"_s);
    ASSERT_TRUE(GameApi::onlineData);
    EXPECT_GT(GameApi::onlineData->total, 0);
    EXPECT_EQ(node(u"totalOnline/count1"_s).text(), QString::number(GameApi::onlineData->total));
    // The world knows who the player is, so that his avatar is recognised at the table.
    ASSERT_TRUE(Constants::world().profile);
    EXPECT_EQ(Constants::world().profile->uid, uid);
    // Every room configuration got its count from the online data.
    for (const auto& room : Config::gameConfig.pool_config)
        EXPECT_GT(room.online, 0) << room.mode;
    EXPECT_FALSE(shown(u"room_view"_s)) << "no variant chosen yet";
}

TEST_F(LobbyStartTest, TheFirstLobbyStartIsReportedOnce)
{
    enterLobby();
    EXPECT_EQ(Constants::store().get(u"FIRST_LOGIN"_s), u"first_login"_s);
    EXPECT_FALSE(Constants::store().get(u"FIRST_LOGIN_DATE"_s).isEmpty());
    // The store survives the reload, so the mark is still there. Two events come from one start; a
    // second report would make four.
    reloadLobby();
    EXPECT_EQ(reportsNamed(u"first_login"_s), 2) << "one google and one facebook";
}

TEST_F(LobbyStartTest, AnUnreportedFirstDepositIsReportedAndAcknowledged)
{
    sql("UPDATE accounts SET need_rbi = 1, rbi_mode = 'GOOGLE' WHERE uid = " + std::to_string(uid));
    enterLobby();
    EXPECT_EQ(reportsNamed(u"FirstRecharge_Google"_s), 2);
    EXPECT_EQ(reportsNamed(u"FirstRecharge_Other"_s), 0);
    // The profile is read anew on each try, because the acknowledgement may reach the server some
    // time after the events are recorded.
    EXPECT_TRUE(waitFor([this] {
        return sandbox->accounts().profile(uid, sandbox->origin())["need_rbi"] == 0;
    })) << "the server was told";
}

TEST_F(LobbyStartTest, TheHindiLobbyHasNoEnglishLeft)
{
    enterLobby(u"hindi"_s);
    const auto english = Constants::i18n().loadLangData(u"en"_s);
    ASSERT_TRUE(english);
    // Names of languages stay in their own script.
    const QStringList keep { u"text_English"_s, u"text_Hindi"_s };
    // Pages not yet built have no elements, and the walk would pass over their texts.
    buildAllPages();
    int checked = 0;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& element) {
        const QString key = element.property("textId").toString();
        // An element without a textId gives an empty key and is skipped; the two kept names would
        // rightly equal the English.
        if (!key.isEmpty() && !keep.contains(key)) {
            ++checked;
            EXPECT_FALSE(element.text().isEmpty()) << key.toStdString();
            EXPECT_NE(element.text(), english->value(key)) << key.toStdString();
        }
        for (const engine::Node& child : element.children())
            walk(child);
    };
    walk(engine->sceneRoot());
    // Guards against a walk that finds hardly any texts and so passes without having compared
    // much.
    EXPECT_GT(checked, 80);

    // The Pool and Deals column titles keep the English "Entry".
    click(u"gameBtns/Pool_btn"_s);
    EXPECT_EQ(node(u"room_view/head/title1"_s).text(), u"खेल का प्रकार"_s);
    EXPECT_EQ(node(u"room_view/head/title3"_s).text(), u"Entry"_s);
}

TEST_F(LobbyStartTest, ComingBackFromAGameShowsThatVariantsRooms)
{
    // Set before the load, because the lobby picks its first view from it; SetUp() leaves 0, for
    // which no room list opens.
    Constants::currentType = 2;
    loadLobby();
    // Before any lobby data has arrived.
    EXPECT_TRUE(shown(u"room_view"_s));
    EXPECT_EQ(node(u"room_view/topPanel/name"_s).text(),
        text(u"text_transaction_reason_102"_s).trimmed());
    click(u"room_view/topPanel/back"_s);
    EXPECT_FALSE(shown(u"room_view"_s));
}

TEST_F(LobbyStartTest, ATypeButtonNeedsTheGameServerAndTheOnlineCounts)
{
    enterLobby();
    // The connection stays up, so just the counts are missing and the message is the one about
    // fetching tables.
    GameApi::onlineData.reset();
    click(u"gameBtns/Point_btn"_s);
    EXPECT_EQ(nextMessage(), text(u"text_fetching_table"_s));
    EXPECT_FALSE(shown(u"room_view"_s));

    Constants::world().disconnect();
    settle();
    click(u"gameBtns/Deal_btn"_s);
    // value(0) gives an empty string when no message is open, so the comparison fails instead of
    // reading past the end.
    EXPECT_EQ(messages().value(0), text(u"text_connect"_s));
}

TEST_F(LobbyStartTest, AConnectedWorldPassesTheTwentySecondCheck)
{
    enterLobby();
    engine::testing::stepSeconds(Hall::connectCheckSeconds + 1);
    settle();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u" | "_s).toStdString();
    EXPECT_TRUE(Constants::world().connected());
}

TEST_F(LobbyStartTest, AWorldNotConnectedAfterTwentySecondsIsGivenUpOnce)
{
    // Without the connection control nothing opens the connection.
    GameControl::shutdown();
    // enterLobby() would wait for a sign-in that cannot come.
    ResLoder::loadScene(u"hall"_s, 0);
    ASSERT_TRUE(reachesScene(u"hall"_s));
    // Steps to one second before the check, then to one after it: 19 and 21 for a check at 20. The
    // later 21 seconds reach 42, past 40, where a repeating check would show the message again.
    engine::testing::stepSeconds(Hall::connectCheckSeconds - 1);
    settle();
    EXPECT_FALSE(messages().contains(text(u"text_lost_connection"_s)));
    engine::testing::stepSeconds(2);
    settle();
    EXPECT_EQ(messages().count(text(u"text_lost_connection"_s)), 1);
    engine::testing::stepSeconds(Hall::connectCheckSeconds + 1);
    settle();
    EXPECT_EQ(messages().count(text(u"text_lost_connection"_s)), 1) << "the check runs once";
    confirmMessages();
    EXPECT_TRUE(reachesScene(u"Loading"_s));
}

} // namespace
