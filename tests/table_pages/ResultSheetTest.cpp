// The round result sheet on its real QML, fed the finish, declaration and report of a table
// put straight into the world: what every row shows, for each game type.
#include "registry/Constants.h"
#include "rules/RumAlgorithm.h"
#include "table/PokerMask.h"
#include "table/pages/ResultPage.h"
#include "tests/table_pages/PagesFixture.h"
#include "tests/table_pages/SyntheticTable.h"
#include "world/RumWorld.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::Each;
using ::testing::ElementsAre;
namespace st = SyntheticTable;

namespace {

// The expected colours by kind of group: index 0 lies under both pure and other sequences, 1 under
// sets and 3 under invalid groups.
const QColor green = PokerMask::PACK_COLORS[0];
const QColor blue = PokerMask::PACK_COLORS[1];
const QColor red = PokerMask::PACK_COLORS[3];

// A row's expected score texts: the points of the hand, the gain or loss of the deal, and the
// running total or, in a Points game, the money.
struct Scores {
    const char* s1;
    const char* s2; // "" where the column is hidden
    const char* s3;
};

// One game type with its table. The letters stand for the players A, B and C of the synthetic
// table; the first three scores hold before the report and the last three after it.
struct SheetCase {
    const char* name;
    int type;
    int mode;
    nlohmann::json extra;
    Scores a, b, c; // after the finish and the declaration
    std::vector<BattleResult> report;
    Scores aReported, bReported, cReported;
};

class ResultSheetTest : public PagesFixture, public ::testing::WithParamInterface<SheetCase> { };

void expectScores(const RowSeen& row, const Scores& want, const char* who)
{
    EXPECT_EQ(row.score1, QString::fromUtf8(want.s1)) << who;
    EXPECT_EQ(row.score2, QString::fromUtf8(want.s2)) << who;
    EXPECT_EQ(row.score3, QString::fromUtf8(want.s3)) << who;
}

QStringList pictures(const std::vector<std::vector<int>>& groups)
{
    QStringList out;
    for (const auto& group : groups)
        for (const int card : group)
            out << PokerView::pictureName(card);
    return out;
}

// Only A and B hand in cards, by finish and by declaration, so the rows cover a winner, a loser
// and a dropped player at once. The scores are checked twice, first as the sheet works them out
// without a report and then with it.
TEST_P(ResultSheetTest, RowsShowEveryHandAndTheScoresOfTheGameType)
{
    const SheetCase& c = GetParam();
    RumWorld& world = Constants::world();
    st::build(world, c.type, c.mode, c.extra);
    // The expected scores rest on B's hand counting 30 points; a change to the hand or the joker
    // stops the test here instead of failing in the score texts below.
    ASSERT_EQ(RumAlgorithm().analyzeCards(st::handB, st::kJoker).point, 30);
    ResultPage& page = *scene->pages->resultPage;

    page.onUserFinish(st::A, st::handA);
    page.onUserCommit(st::B, st::handB);
    page.showCurrentDeal();
    scene->frames();
    auto rows = scene->resultRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, u"Aarav"_s);
    EXPECT_EQ(rows[1].name, u"Bhavna Ramachan..."_s);
    EXPECT_TRUE(rows[0].cup);
    EXPECT_EQ(rows[0].result, QString());
    EXPECT_EQ(rows[1].result, u"Lost"_s);
    EXPECT_EQ(rows[2].result, u"Dropped"_s);
    EXPECT_FALSE(rows[2].cup);

    // The hands in their groups, wild cards marked, each group over its coloured mark.
    EXPECT_EQ(rows[0].cards, pictures(st::handA));
    EXPECT_EQ(rows[0].marks, (std::vector<QColor> { green, green, blue, green }));
    EXPECT_EQ(rows[0].labels,
        (QStringList { u"Pure Sequence"_s, u"Sequence"_s, u"Set"_s, u"Pure Sequence"_s }));
    EXPECT_EQ(rows[0].wilds, QStringList { u"0-5"_s });
    EXPECT_EQ(rows[1].cards, pictures(st::handB));
    EXPECT_EQ(rows[1].marks, (std::vector<QColor> { green, red }));
    EXPECT_EQ(rows[1].labels, (QStringList { u"Pure Sequence"_s, u"Invalid"_s }));
    // The dropped player: 13 backs and no marks.
    EXPECT_EQ(rows[2].cards.size(), 13);
    // Each also passes on an empty list, so the count above is needed as well.
    EXPECT_THAT(rows[2].cards, Each(u"back"_s));
    EXPECT_TRUE(rows[2].marks.empty());

    // Before the report the totals already include this deal. In the Pool case B goes from 25 to
    // 25 + 30 = 55. In the Deals case A wins the others' 30 + 40 = 70 on top of 2 x 80 = 160
    // chips, which makes 230, and B falls to 130.
    expectScores(rows[0], c.a, "A");
    expectScores(rows[1], c.b, "B");
    expectScores(rows[2], c.c, "C");

    // The room gets the report before the page, so its scores are up to date when the rows are
    // filled. The deal must not count twice: B in the Pool case stays at 55 and does not reach 85.
    world.room->_serv_report(c.report);
    page.onBattleReport(c.report);
    scene->frames();
    rows = scene->resultRows();
    ASSERT_EQ(rows.size(), 3u);
    expectScores(rows[0], c.aReported, "A reported");
    expectScores(rows[1], c.bReported, "B reported");
    // In the Points case this is the one row that changes: C's amount is ₹0 until the report
    // brings his loss of 400 paise, -₹4.
    expectScores(rows[2], c.cReported, "C reported");
    EXPECT_EQ(rows[0].cards, pictures(st::handA)) << "the report keeps the hands shown";
    EXPECT_EQ(page.sheet()->state, 1);
}

// A at 0 points, B at 30, C dropped for 40 at his third turn. Points at 10 paise a point with
// a 10 % fee: the winner gets (30 + 40) x 10 paise less the fee, the drop included.
INSTANTIATE_TEST_SUITE_P(Types, ResultSheetTest,
    ::testing::Values(
        SheetCase { "points", 1, 33, { { "multi", 10 } }, { "0", "", "₹6.30" }, { "30", "", "-₹3" },
            { "40", "", "₹0" }, { { st::A, 70, 630 }, { st::B, -30, -300 }, { st::C, -40, -400 } },
            { "0", "", "₹6.30" }, { "30", "", "-₹3" }, { "40", "", "-₹4" } },
        SheetCase { "pool", 2, 288,
            { { "scores",
                  { { { "id", st::A }, { "scores", { 10 } } },
                      { { "id", st::B }, { "scores", { 25 } } },
                      { { "id", st::C }, { "scores", { 0 } } } } },
                { "round", 2 } },
            { "0", "", "10" }, { "30", "", "55" }, { "40", "", "40" },
            { { st::A, 0, 0 }, { st::B, 30, 0 }, { st::C, 40, 0 } }, { "0", "", "10" },
            { "30", "", "55" }, { "40", "", "40" } },
        SheetCase { "deals", 3, 800, { { "r_top", 2 }, { "scores", nlohmann::json::array() } },
            { "0", "70", "230" }, { "30", "-30", "130" }, { "40", "-40", "120" },
            { { st::A, 70, 0 }, { st::B, -30, 0 }, { st::C, -40, 0 } }, { "0", "70", "230" },
            { "30", "-30", "130" }, { "40", "-40", "120" } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultSheetTest, AReportWithoutItsFinishStillBuildsTheWholeSheet)
{
    // A reconnection in the declaration phase: no finish, no declarations, only the report.
    RumWorld& world = Constants::world();
    st::build(world, 3, 800, { { "r_top", 2 }, { "scores", nlohmann::json::array() } });
    // B stands first here and the winner second, so rows that copied the report's order, or a cup
    // given to its first entry, would fail below.
    const std::vector<BattleResult> report { { st::B, -30, 0 }, { st::A, 70, 0 },
        { st::C, -40, 0 } };
    world.room->_serv_report(report);
    ResultPage& page = *scene->pages->resultPage;
    page.onBattleReport(report);
    page.showCurrentDeal();
    scene->frames();

    const auto rows = scene->resultRows();
    ASSERT_EQ(rows.size(), 3u) << "one row per player of the toss, in toss order";
    EXPECT_EQ(rows[0].name, u"Aarav"_s);
    EXPECT_TRUE(rows[0].cup) << "the best result stands for the winner";
    EXPECT_FALSE(rows[1].cup);
    for (const RowSeen& row : rows) {
        EXPECT_THAT(row.cards, Each(u"back"_s));
        EXPECT_EQ(row.cards.size(), 13);
        EXPECT_FALSE(row.wait);
    }
    // What each player won or lost comes from the report, and the totals from the room.
    expectScores(rows[0], { "0", "70", "230" }, "A");
    // The hand was never seen, so its points are the reported loss with the sign turned, -30
    // giving 30; the total is 160 - 30 = 130.
    expectScores(rows[1], { "30", "-30", "130" }, "B");
    expectScores(rows[2], { "40", "-40", "120" }, "C");
    // The close button belongs to the last deal opened from the menu, not to the deal in play.
    EXPECT_FALSE(scene->node(u"page_result/close"_s).isVisible());
}

TEST_F(ResultSheetTest, TheTitleNamesTheDealAndTheButtonsFollowTheGameType)
{
    RumWorld& world = Constants::world();
    // The round number shows up twice: as 3 in the title, and as the next round, 4, in the
    // count-down between deals.
    st::build(world, 2, 288, { { "round", 3 } });
    ResultPage& page = *scene->pages->resultPage;
    page.onUserFinish(st::A, st::handA);
    page.showCurrentDeal();
    scene->frames();
    EXPECT_EQ(scene->node(u"page_result/top/gameid"_s).text(),
        u"Game ID: 4521-63900000000000000|Pool#:3"_s);
    EXPECT_FALSE(scene->node(u"page_result/continue"_s).isVisible());
    // Of the three game types tested above, Deals alone fills the second score column, so its
    // heading is hidden for Pool.
    EXPECT_FALSE(scene->node(u"page_result/top/titles/scores/text2"_s).isVisible());
    EXPECT_EQ(scene->node(u"page_result/top/titles/scores/text3"_s).text(), u"Total Score"_s);

    // The declaration phase counts down on the rows still to declare.
    world.room->set_timer_cd(4.2);
    scene->frames(1);
    EXPECT_EQ(scene->node(u"page_result/cd"_s).text(), u"Declaring..."_s);
    EXPECT_EQ(scene->resultRows()[1].wait, true);
    // Seconds are rounded up: 4.2 reads as 5 here, and 9.5 as 10 below.
    EXPECT_EQ(scene->node(u"page_result/ScrollView/view/content/item_12/wait"_s).text(),
        u"Waiting...5"_s);

    // Between two deals of the series.
    world.room->setProp("state", 4);
    world.room->set_timer_cd(9.5);
    scene->frames(1);
    EXPECT_EQ(scene->node(u"page_result/cd"_s).text(), u"Round 4 starts in 10 sec"_s);
}

TEST_F(ResultSheetTest, ADealsTableWaitingForPlayersSaysHowManyAreMissing)
{
    RumWorld& world = Constants::world();
    // Six seats less the three players of the table leave three to wait for.
    st::build(world, 3, 800, { { "r_top", 2 }, { "t_size", 6 } });
    ResultPage& page = *scene->pages->resultPage;
    page.onUserFinish(st::A, st::handA);
    world.room->setProp("state", 0);
    page.showCurrentDeal();
    scene->frames(1);
    EXPECT_EQ(scene->node(u"page_result/cd"_s).text(), u"Waiting for 3 more players to join"_s);
    EXPECT_TRUE(scene->node(u"page_result/continue"_s).isVisible());
}

} // namespace
