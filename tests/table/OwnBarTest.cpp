// The player's own panel at the bottom of the table, against the local backend: his name, the
// series' points or chips and his balance, at each kind of series table.
#include "registry/Constants.h"
#include "tests/table/TableFixture.h"
#include "world/RumWorld.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

struct SeriesTable {
    const char* name;
    int type;
    int mode;
    const char* mobile;
};

void PrintTo(const SeriesTable& t, std::ostream* os)
{
    *os << t.name;
}

class OwnBarTest : public TableFixture, public ::testing::WithParamInterface<SeriesTable> { };

TEST_P(OwnBarTest, ShowsTheNameThePointsAndTheBalanceSideBySide)
{
    const SeriesTable& t = GetParam();
    ASSERT_TRUE(signIn(t.mobile));
    ASSERT_TRUE(enterTable(t.type, t.mode));
    ASSERT_TRUE(waitForHand());
    settle(10);
    RumWorld& world = Constants::world();
    const engine::Node name = node(u"menu_btm/mid/avat/text_name"_s);
    EXPECT_TRUE(name.isVisible());
    EXPECT_EQ(name.text(), QString::fromStdString(world.avat->shortName()));

    // Pool: the points so far; Deals: the chips, which start at the deals' count x 80.
    const int points = world.room->getUserPts(world.avat->id());
    if (t.type == 3) {
        EXPECT_GT(points, 0);
    }
    const engine::Node pts = node(u"menu_btm/mid/avat/view_pts"_s);
    ASSERT_TRUE(pts.isVisible());
    EXPECT_EQ(pts.child(u"text_pts"_s).text(), u"PTS:"_s + QString::number(points));

    const engine::Node balance = node(u"menu_btm/mid/label_balance"_s);
    ASSERT_TRUE(balance.isVisible());
    EXPECT_EQ(balance.child(u"text_value"_s).text(), Constants::i18n().text(u"text_level_0"_s));
    const double ptsRight = pts.canvasPosition().x() + pts.width() / 2;
    const double balanceLeft = balance.canvasPosition().x() - balance.width() / 2;
    EXPECT_GE(balanceLeft, ptsRight) << "the balance is beside the points, not over them";
    EXPECT_NEAR(pts.canvasPosition().y(), balance.canvasPosition().y(), 1) << "one line";
}

INSTANTIATE_TEST_SUITE_P(Series, OwnBarTest,
    ::testing::Values(SeriesTable { "pool101", 2, 256 + 96, "919822000061" },
        SeriesTable { "deals", 3, 768 + 32, "919822000062" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
