// The top bar's score-sheet button: offered at the series tables (Pool, Deals), where it opens
// the sheet of the rounds so far, and not at a Points table, whose deal stands alone.
#include "registry/Constants.h"
#include "tests/table/TableFixture.h"
#include "world/RumWorld.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ScoreButtonCase {
    const char* name;
    int type;
    int mode;
    bool offered;
};

class ScoreButtonTest : public TableFixture,
                        public ::testing::WithParamInterface<ScoreButtonCase> { };

TEST_P(ScoreButtonTest, OpensTheSeriesSheetWhereThereIsOne)
{
    ASSERT_TRUE(signIn("919822000077"));
    ASSERT_TRUE(enterTable(GetParam().type, GetParam().mode));
    ASSERT_TRUE(waitForHand());
    const QString button = u"menu_top/btn_score"_s;
    ASSERT_EQ(node(button).isVisible(), GetParam().offered);
    if (!GetParam().offered)
        return;
    clickButton(button);
    settle();
    EXPECT_TRUE(node(u"panelRoot/socre"_s).isVisible());
    EXPECT_TRUE(node(u"panelRoot/socre/gameid"_s)
                    .text()
                    .contains(QString::number(Constants::world().room->room_id())));
}

INSTANTIATE_TEST_SUITE_P(Tables, ScoreButtonTest,
    ::testing::Values(ScoreButtonCase { "points", 1, 32, false },
        ScoreButtonCase { "pool101", 2, 256 + 32, true }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
