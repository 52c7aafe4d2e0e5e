// Texts the result and total pages put together, in both languages: the status line of a table
// waiting for players and the prize column of the final standings.
#include "registry/Constants.h"
#include "table/pages/ResultPage.h"
#include "table/pages/TotalPage.h"
#include "tests/table_pages/PagesFixture.h"
#include "tests/table_pages/SyntheticTable.h"
#include "world/RumWorld.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAreArray;
namespace st = SyntheticTable;

namespace {

// Builds a synthetic table, lets the result or total page fill itself from it, and compares the
// texts and colours shown with those each case expects. A case picks its language before the page
// puts its text together. The waiting cases read one status line, while the standings cases read a
// whole column, row by row.
struct WaitingCase {
    const char* name;
    const char* lang;
    int type;
    int mode;
    const char* text;
};

class WaitingLineTest : public PagesFixture, public ::testing::WithParamInterface<WaitingCase> { };

// Three of six seats taken: a Deals table says how many are missing, the others just wait.
TEST_P(WaitingLineTest, ReadsAsOneSentence)
{
    const WaitingCase& c = GetParam();
    Constants::i18n().switchLang(QString::fromUtf8(c.lang));
    RumWorld& world = Constants::world();
    st::build(world, c.type, c.mode, { { "r_top", 2 }, { "t_size", 6 }, { "multi", 10 } });
    ResultPage& page = *scene->pages->resultPage;
    page.onUserFinish(st::A, st::handA);
    // The state is set to 0 after the finish and before showCurrentDeal, so the page is asked to
    // show itself with the table in that state.
    world.room->setProp("state", 0);
    page.showCurrentDeal();
    scene->frames(1);
    const QString shown = scene->node(u"page_result/cd"_s).text();
    EXPECT_EQ(shown, QString::fromUtf8(c.text));
    // Two spaces in a row would betray a part of the sentence that was joined in empty.
    EXPECT_FALSE(shown.contains(u"  "_s));
}

// The name becomes the suffix of the generated test, so it must be unique within the suite and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tables, WaitingLineTest,
    ::testing::Values(WaitingCase { "points", "en", 1, 33, "Waiting for more players to join" },
        WaitingCase { "pool", "en", 2, 288, "Waiting for more players to join" },
        WaitingCase { "deals", "en", 3, 800, "Waiting for 3 more players to join" },
        WaitingCase { "pointsHindi", "hindi", 1, 33, "अभी और खिलाड़ियों का इंतज़ार है" },
        WaitingCase { "dealsHindi", "hindi", 3, 800, "अभी 3 और खिलाड़ियों का इंतज़ार है" }),
    [](const auto& info) { return std::string(info.param.name); });

struct StandingsCase {
    const char* name;
    const char* lang;
    std::vector<BattleResult> results; // ranked, as the server sends them
    std::vector<const char*> prizes;
    std::vector<bool> gold; // the prize colour, else the colour of a loss
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay beside the
// struct; without it a failing case would be printed as raw bytes.
void PrintTo(const StandingsCase& c, std::ostream* out)
{
    *out << c.name;
}

void PrintTo(const WaitingCase& c, std::ostream* out)
{
    *out << c.name;
}

class StandingsTest : public PagesFixture, public ::testing::WithParamInterface<StandingsCase> { };

TEST_P(StandingsTest, PrizeColumnNamesWhoWon)
{
    const StandingsCase& c = GetParam();
    Constants::i18n().switchLang(QString::fromUtf8(c.lang));
    st::build(Constants::world(), 2, 288, nlohmann::json::object());
    TotalPage& page = *scene->pages->totalPage;
    page.bindViewData(c.results);
    std::vector<QString> prizes;
    std::vector<bool> gold;
    // Colours are compared with the first row's rather than with a fixed value, as the ranked
    // results put a winner there. In cashSplitPrize the second row matches it and the third does
    // not, which gives true, true, false. The guard keeps front() from being called on an empty
    // list.
    const QColor prizeColour
        = page.itemViews.empty() ? QColor() : page.itemViews.front().prize.color();
    for (const TotalPage::TotalItemView& row : page.itemViews) {
        prizes.push_back(row.prize.text());
        gold.push_back(row.prize.color() == prizeColour);
    }
    std::vector<QString> expected;
    for (const char* prize : c.prizes)
        expected.push_back(QString::fromUtf8(prize));
    // The lengths have to agree as well, so a missing or surplus row fails here.
    EXPECT_THAT(prizes, ElementsAreArray(expected));
    EXPECT_EQ(gold, c.gold);
}

// The third number of a result is the prize in hundredths: 5100 reads ₹51, without decimals, and
// 2550 reads ₹25.50. When every prize is 0 the winner reads as won instead of showing an amount,
// and in freeTie both players at 90 do.
INSTANTIATE_TEST_SUITE_P(Series, StandingsTest,
    ::testing::Values(
        StandingsCase { "cash", "en", { { st::A, 43, 5100 }, { st::B, 104, 0 }, { st::C, 131, 0 } },
            { "₹51", "Lost", "Lost" }, { true, false, false } },
        StandingsCase { "cashSplitPrize", "en",
            { { st::A, 90, 2550 }, { st::B, 90, 2550 }, { st::C, 131, 0 } },
            { "₹25.50", "₹25.50", "Lost" }, { true, true, false } },
        StandingsCase { "free", "en", { { st::A, 43, 0 }, { st::B, 104, 0 }, { st::C, 131, 0 } },
            { "Won", "Lost", "Lost" }, { true, false, false } },
        StandingsCase { "freeTie", "en", { { st::A, 90, 0 }, { st::B, 90, 0 }, { st::C, 131, 0 } },
            { "Won", "Won", "Lost" }, { true, true, false } },
        StandingsCase { "freeHindi", "hindi",
            { { st::A, 43, 0 }, { st::B, 104, 0 }, { st::C, 131, 0 } }, { "जीत", "हार", "हार" },
            { true, false, false } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
