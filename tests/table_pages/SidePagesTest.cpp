// The in-game side pages on their real QML: the menu's entries by real taps, the table
// information for a table of rooms, the settings switches and the score sheet.
#include "core/Settings.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "table/pages/GameSettingPages.h"
#include "table/pages/InfoPageGame.h"
#include "table/pages/MorePageGame.h"
#include "table/pages/ResultPage.h"
#include "table/pages/ScorePage.h"
#include "table/pages/TotalPage.h"
#include "tests/table_pages/PagesFixture.h"
#include "tests/table_pages/SyntheticTable.h"
#include "world/RumWorld.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
namespace et = engine::testing;
namespace st = SyntheticTable;

namespace {

class SidePagesTest : public PagesFixture {
protected:
    // Opens the side menu and taps one of its entries.
    void tapMenu(const QString& entry)
    {
        scene->pages->openPage(u"more"_s);
        // The menu slides, so the tap waits until it is in place, and the caller's checks wait
        // until the chosen page has taken over.
        et::stepSeconds(0.3);
        et::click(scene->node(u"more/"_s + entry));
        et::stepSeconds(0.3);
    }
    // A wrong path throws from node() and is not mistaken for a hidden element.
    bool shown(const QString& path) const { return scene->node(path).isVisible(); }
};

TEST_F(SidePagesTest, EveryElementIsThereAndThePagesRegisterInOrder)
{
    for (const QString& path : GamePages::elementPaths())
        EXPECT_NO_THROW(scene->node(path)) << path.toStdString();
    QStringList order;
    // The order comes from the list and the names from a reverse look-up in the map; a page
    // missing from the map gives an empty name and fails the comparison.
    for (const auto& page : scene->pages->pageList)
        order << scene->pages->pageMap.key(page.get());
    EXPECT_EQ(order,
        (QStringList { u"result"_s, u"total"_s, u"setting"_s, u"score"_s, u"more"_s, u"info"_s }));
}

// One table serves three menu entries in turn, and each page is closed before the next tap on the
// menu.
TEST_F(SidePagesTest, TheMenuOpensSettingsInformationAndTheLastDeal)
{
    st::build(Constants::world(), 1, 33, { { "multi", 10 } });
    tapMenu(u"setting"_s);
    EXPECT_TRUE(scene->pages->tsettingPage->isOpen());
    EXPECT_FALSE(scene->pages->morepage->isOpen());
    EXPECT_FALSE(shown(u"more"_s)) << "the menu slid out";
    et::click(scene->node(u"page_setting/close"_s));
    EXPECT_FALSE(shown(u"block"_s));

    tapMenu(u"info"_s);
    EXPECT_TRUE(shown(u"info"_s));
    EXPECT_EQ(scene->node(u"info/tableid/text"_s).text(), u"Bronze_4521"_s) << "filled on open";
    et::clickAt(QPointF(-600, 300));
    EXPECT_FALSE(shown(u"info"_s)) << "a tap beside the page closes it";

    // The last deal: its sheet with the close button only, whatever the table does meanwhile.
    ResultPage& result = *scene->pages->resultPage;
    result.onUserFinish(st::A, st::handA);
    // The room moves on to the next count-down after the finish. The sheet opened from the menu
    // must ignore that, even after the five page updates below.
    Constants::world().room->setProp("state", 1);
    Constants::world().room->set_timer_cd(7);
    tapMenu(u"last"_s);
    scene->frames(5);
    EXPECT_TRUE(result.isOpen());
    EXPECT_TRUE(shown(u"page_result/close"_s));
    EXPECT_FALSE(shown(u"page_result/continue"_s));
    EXPECT_FALSE(shown(u"page_result/leave"_s));
    EXPECT_FALSE(shown(u"page_result/cd"_s));
    EXPECT_EQ(scene->resultRows().size(), 3u);
    et::click(scene->node(u"page_result/close"_s));
    EXPECT_FALSE(result.isOpen());

    // The deal in play again: no close button, and the count-down shows.
    result.showCurrentDeal();
    scene->frames(2);
    EXPECT_FALSE(shown(u"page_result/close"_s));
    EXPECT_EQ(scene->node(u"page_result/cd"_s).text(), u"Game starts in 7 sec"_s);
    EXPECT_TRUE(shown(u"page_result/continue"_s));
}

// One room and the texts the information page must show for it; extra holds the room's entry fee
// or point value in paise.
struct InfoCase {
    const char* name;
    int type;
    int mode;
    nlohmann::json extra;
    const char* table;
    const char* feeTitle;
    const char* fee;
};

class InfoPageTest : public SidePagesTest, public ::testing::WithParamInterface<InfoCase> { };

TEST_P(InfoPageTest, ShowsTheTableTheGameAndTheStake)
{
    const InfoCase& c = GetParam();
    st::build(Constants::world(), c.type, c.mode, c.extra);
    scene->pages->openPage(u"info"_s);
    // The page is opened directly and not from the menu, so the test fills it itself.
    scene->pages->infoPage->bindViewData(*Constants::world().room);
    EXPECT_EQ(scene->node(u"info/tableid/text"_s).text(), QString::fromUtf8(c.table));
    EXPECT_EQ(scene->node(u"info/gameid/text"_s).text(), u"4521-63900000000000000"_s);
    EXPECT_EQ(scene->node(u"info/free"_s).text(), QString::fromUtf8(c.feeTitle));
    EXPECT_EQ(scene->node(u"info/free/text"_s).text(), QString::fromUtf8(c.fee));
    EXPECT_EQ(scene->node(u"info/var/text"_s).text(), u"13 Card Indian Rummy"_s)
        << "the fixed lines keep the scene's texts";
}

// The last part added to the mode goes with the table's level: 0 gives Practice, 1 Bronze (33 is
// 32 + 1), 3 Gold, 9 Legend, and 12 has no name, which leaves only the underscore and the number.
// An entry fee of 2550 paise shows as ₹25 with the paise dropped, while a point value of 125 keeps
// them as ₹1.25, and the practice table shows a word instead of an amount.
INSTANTIATE_TEST_SUITE_P(Rooms, InfoPageTest,
    ::testing::Values(InfoCase { "dealsGold", 3, 768 + 32 + 3, { { "e_fee", 5000 } }, "Gold_4521",
                          "Entry Fee", "₹50" },
        InfoCase { "poolFeeDropsPaise", 2, 256 + 32 + 1, { { "e_fee", 2550 } }, "Bronze_4521",
            "Entry Fee", "₹25" },
        InfoCase {
            "pointsTenPaise", 1, 33, { { "multi", 10 } }, "Bronze_4521", "Point Value", "₹0.10" },
        InfoCase { "pointsRupeeAndAQuarter", 1, 32 + 9, { { "multi", 125 } }, "Legend_4521",
            "Point Value", "₹1.25" },
        InfoCase {
            "practice", 1, 32, { { "multi", 0 } }, "Practice_4521", "Point Value", "Practice" },
        InfoCase { "levelWithoutAName", 2, 256 + 32 + 12, { { "e_fee", 100 } }, "_4521",
            "Entry Fee", "₹1" }),
    [](const auto& info) { return std::string(info.param.name); });

// The key's ending matters: the test reads the sound setting when it ends in sound, and the
// vibration setting otherwise.
struct SwitchCase {
    const char* name;
    const char* button;
    const char* key;
};

class SettingsSwitchTest : public SidePagesTest,
                           public ::testing::WithParamInterface<SwitchCase> { };

// Follows one switch from on to off and back, comparing the knob, the stored text and freshly
// loaded settings.
TEST_P(SettingsSwitchTest, ATapFlipsTheSettingMovesTheKnobAndPersists)
{
    const SwitchCase& c = GetParam();
    const QString button = QString::fromUtf8(c.button);
    const QString key = QString::fromUtf8(c.key);
    scene->pages->openPage(u"setting"_s);
    // The node is kept through the page's closing and reopening, so it must go on naming the same
    // element.
    engine::Node knob = scene->node(button + u"/Background"_s);
    EXPECT_EQ(knob.position(), QPointF(57, -3)) << "on at first: the knob on the right";
    EXPECT_EQ(knob.child(u"Text"_s).text(), u"ON"_s);

    et::click(scene->node(button));
    EXPECT_EQ(Constants::store().get(key), u"0"_s);
    EXPECT_EQ(knob.position(), QPointF(-57, -3)) << "off: the knob on the left";
    EXPECT_EQ(knob.child(u"Text"_s).text(), u"OFF"_s);
    // A second Settings object on the same store sees what the tap wrote there, not values the
    // page may hold in memory.
    Settings reread(Constants::store());
    reread.loadSettings();
    EXPECT_EQ(key.endsWith(u"sound"_s) ? reread.sound : reread.vibration, 0);

    // Reopened, the page shows what is stored; a second tap turns it back on.
    scene->pages->tsettingPage->close();
    scene->pages->openPage(u"setting"_s);
    EXPECT_EQ(knob.position(), QPointF(-57, -3)) << "off: the knob on the left";
    et::click(scene->node(button));
    EXPECT_EQ(Constants::store().get(key), u"1"_s);
    EXPECT_EQ(knob.child(u"Text"_s).text(), u"ON"_s);
}

INSTANTIATE_TEST_SUITE_P(Switches, SettingsSwitchTest,
    ::testing::Values(
        SwitchCase { "sound", "page_setting/sound/Toggle_sound", "user_settings_sound" },
        SwitchCase { "vibration", "page_setting/effect/Toggle_effect", "user_settings_vibration" }),
    [](const auto& info) { return std::string(info.param.name); });

// The longest score list sets the number of lines, two here. Each total starts from 2 x 80 = 160
// chips: A has 160 + 70 - 20 = 210, B 160 - 30 = 130 and C 160 - 40 + 20 = 140.
TEST_F(SidePagesTest, TheScoreSheetListsEveryDealAndADealsTotalCountsTheStartingChips)
{
    st::build(Constants::world(), 3, 800,
        { { "r_top", 2 },
            { "scores",
                { { { "id", st::A }, { "scores", { 70, -20 } } },
                    { { "id", st::B }, { "scores", { -30 } } },
                    { { "id", st::C }, { "scores", { -40, 20 } } } } } });
    scene->pages->openPage(u"score"_s);
    scene->pages->scorePage->bindViewData(*Constants::world().room);
    scene->frames();
    EXPECT_EQ(scene->node(u"socre/gameid"_s).text(), u"Game ID: 4521-63900000000000000"_s);
    EXPECT_EQ(scene->texts(u"socre/top"_s),
        (QStringList { u"Deal"_s, u"Aarav"_s, u"Bhavna Ramachan..."_s, u"Chetan"_s, {}, {}, {} }));
    const auto lines = scene->scoreLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (QStringList { u"1"_s, u"70"_s, u"-30"_s, u"-40"_s, {}, {}, {} }));
    // B has no second score, so his cell stays blank and C's 20 keeps its column. The last three
    // cells have no player at this table.
    EXPECT_EQ(lines[1], (QStringList { u"2"_s, u"-20"_s, {}, u"20"_s, {}, {}, {} }));
    EXPECT_EQ(scene->texts(u"socre/buttom"_s),
        (QStringList { u"Total"_s, u"210"_s, u"130"_s, u"140"_s, {}, {}, {} }));

    // A new series: no scores, no lines.
    Constants::world().room->setProp("scores", nlohmann::json::array());
    scene->pages->scorePage->bindViewData(*Constants::world().room);
    scene->frames();
    EXPECT_TRUE(scene->scoreLines().empty());
    // The headings follow the score list too, so the first player's name goes with it.
    EXPECT_EQ(scene->texts(u"socre/top"_s)[1], QString());
}

} // namespace

namespace {

struct ButtonCase {
    const char* name;
    const char* page;
    const char* button;
    const char* event;
};

class PageButtonTest : public SidePagesTest, public ::testing::WithParamInterface<ButtonCase> { };

// Each case fills both pages, opens the one it needs and then records which of the three events
// its button posts.
TEST_P(PageButtonTest, ATapClosesThePageAndTellsTheScene)
{
    const ButtonCase& c = GetParam();
    st::build(Constants::world(), 1, 33, { { "multi", 10 } });
    scene->pages->resultPage->onUserFinish(st::A, st::handA);
    scene->pages->totalPage->bindViewData({ { st::A, 0, 1700 }, { st::B, 108, 0 } });
    Constants::world().room->setProp("state", 1); // counting down to the next round
    const QString page = QString::fromUtf8(c.page);
    // The result page goes through showCurrentDeal because, opened from the menu as the last deal,
    // it hides both buttons under test.
    if (page == u"result"_s)
        scene->pages->resultPage->showCurrentDeal();
    else
        scene->pages->openPage(page);
    scene->frames();

    QStringList posted;
    // Listening to all three events lets the check below fail on a wrong event, a second one or
    // none.
    for (const char* event : { "continue_btn", "leave_btn", "play_again_btn" }) {
        const QString name = QString::fromUtf8(event);
        // The listener copies name, which ends with each turn of the loop, but refers to posted,
        // so it must not be called after the test body.
        Constants::EventBus().Register(name,
            EventListener(this, "test", [&posted, name](const std::any&) { posted << name; }));
    }
    et::click(scene->node(QString::fromUtf8(c.button)));
    EXPECT_EQ(posted, QStringList { QString::fromUtf8(c.event) });
    EXPECT_FALSE(scene->pages->getPage(page)->isOpen());
    EXPECT_FALSE(shown(u"block"_s));
}

// The continue button differs by page: on the result page it posts continue_btn, on the total page
// play_again_btn.
INSTANTIATE_TEST_SUITE_P(Buttons, PageButtonTest,
    ::testing::Values(
        ButtonCase { "resultContinue", "result", "page_result/continue", "continue_btn" },
        ButtonCase { "resultLeave", "result", "page_result/leave", "leave_btn" },
        ButtonCase { "totalLeave", "total", "page_total/leave", "leave_btn" },
        ButtonCase { "totalPlayAgain", "total", "page_total/continue", "play_again_btn" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
