// Renders the table's own pages and questions from a real six-seat practice table against the
// local backend's bots, in English and in Hindi: the count-down before the deal, the toss, the
// game menu with the settings, table information and score pages, and the leave and drop
// questions. Not a test: run by scripts/lobby-screenshots, which passes the output folder in
// TABLE_SHOTS_DIR.
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "table/GameScene.h"
#include "table/pages/GamePages.h"
#include "table/pages/ResultPage.h"
#include "table/pages/ScorePage.h"
#include "tests/support/WindowPicture.h"
#include "tests/table/TableFixture.h"
#include "world/RumWorld.h"

#include <QDir>
#include <QImage>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

class TableShots : public TableFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void adjust(SandboxSettings& s) override
    {
        s.countDown = 3; // long enough to show the count-down toast
        s.turnTime = 120;
    }
    void save(const QString& name)
    {
        frames(40);
        const bool hindi = QString::fromLatin1(GetParam()) == u"hindi"_s;
        ASSERT_TRUE(saveWindowPicture(*engine, "TABLE_SHOTS_DIR", name, hindi))
            << name.toStdString();
    }
    void openMenuEntry(const QString& entry)
    {
        clickButton(u"menu_top/right/btn_setting"_s);
        frames(30);
        clickButton(u"panelRoot/more/"_s + entry);
    }
};

TEST_P(TableShots, RenderPages)
{
    Constants::i18n().switchLang(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(signIn("919822000091"));
    ASSERT_TRUE(enterTable(1, 96));
    RumWorld& world = Constants::world();

    ASSERT_TRUE(waitFor(
        [&] { return world.room && world.room->state() == 1 && node(u"toast_cd"_s).isVisible(); }));
    save(u"table-countdown"_s);
    ASSERT_TRUE(waitFor([&] { return node(u"view_toss"_s).isVisible(); }));
    save(u"table-toss"_s);
    ASSERT_TRUE(waitForHand());
    settle(80);

    clickButton(u"menu_top/right/btn_setting"_s);
    save(u"table-menu"_s);
    clickButton(u"panelRoot/more/setting"_s);
    save(u"table-settings"_s);
    clickButton(u"panelRoot/page_setting/close"_s);
    openMenuEntry(u"info"_s);
    save(u"table-info"_s);
    et::clickAt(QPointF(-600, 300));
    frames(30);

    scene()->_pages->openPage(u"score"_s);
    scene()->_pages->scorePage->bindViewData(*world.room);
    save(u"table-score"_s);
    clickButton(u"panelRoot/socre/close"_s);
    frames(30);

    clickButton(u"menu_top/left/btn_leave"_s);
    ASSERT_TRUE(questionOpen());
    save(u"table-leave"_s);
    answerQuestion(false);
    ASSERT_TRUE(waitForMyTurn());
    clickButton(u"menu_btm/right/btn_drop"_s);
    ASSERT_TRUE(questionOpen());
    save(u"table-drop"_s);
    answerQuestion(false);
}

// The score sheet of a six-seat Pool series after its first deal, which the player drops.
TEST_P(TableShots, RenderTheScoreSheetOfAPoolSeries)
{
    Constants::i18n().switchLang(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(signIn("919822000092"));
    ASSERT_TRUE(enterTable(2, 256 + 96));
    RumWorld& world = Constants::world();
    ASSERT_TRUE(waitForHand());
    ASSERT_TRUE(waitForMyTurn());
    clickButton(u"menu_btm/right/btn_drop"_s);
    answerQuestion(true);
    ASSERT_TRUE(waitFor([&] { return node(u"view_table/block_card"_s).isVisible(); }));
    save(u"table-dropped"_s);
    ASSERT_TRUE(waitFor([&] {
        const auto scores = world.room ? world.room->scores() : std::vector<ScoreItem> {};
        return !scores.empty() && !scores.front().scores.empty();
    }));
    // The next deal's count-down closes the result sheet.
    ASSERT_TRUE(waitFor([&] { return !scene()->_pages->resultPage->isOpen(); }));
    settle(20);
    scene()->_pages->openPage(u"score"_s);
    scene()->_pages->scorePage->bindViewData(*world.room);
    save(u"table-score-pool"_s);
}

INSTANTIATE_TEST_SUITE_P(Languages, TableShots, ::testing::Values("en", "hindi"),
    [](const auto& info) { return std::string(info.param); });

} // namespace
