// The end of a Deals series on the real scene against the local backend's bot: the player drops
// every deal, sees the last deal's result until he continues, and then the final standings
// with the chips each player ends the series with.
#include "registry/Constants.h"
#include "table/GameScene.h"
#include "table/MenuView.h"
#include "table/pages/GamePages.h"
#include "table/pages/ResultPage.h"
#include "table/pages/TotalPage.h"
#include "tests/table/TableFixture.h"
#include "world/DealRoom.h"
#include "world/RumWorld.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

class SeriesEndTest : public TableFixture { };

TEST_F(SeriesEndTest, TheLastDealsResultShowsUntilContinueThenTheChipsStandings)
{
    ASSERT_TRUE(signIn("919822000071"));
    ASSERT_TRUE(enterTable(3, 768 + 32));
    RumWorld& world = Constants::world();
    ASSERT_TRUE(waitForHand());
    const auto deals = std::dynamic_pointer_cast<DealRoom>(world.room);
    ASSERT_TRUE(deals);
    const int chips = deals->r_top() * 80;
    const int me = world.avat->id();
    ASSERT_GT(chips, 0);
    auto series = std::make_shared<std::vector<BattleResult>>();
    deals->onTriggerEvent_Room_Result(
        "result", [series](const std::vector<BattleResult>& results) { *series = results; });

    ResultPage& result = *scene()->_pages->resultPage;
    for (int deal = 1; deal <= deals->r_top() && series->empty(); ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        ASSERT_TRUE(waitFor([&] { return myTurn() || !series->empty() || result.isOpen(); }));
        if (myTurn()) {
            settle(5);
            clickButton(u"menu_btm/right/btn_drop"_s);
            answerQuestion(true);
        }
        ASSERT_TRUE(waitFor([&] { return result.isOpen(); }));
        if (deal < deals->r_top()) {
            ASSERT_TRUE(waitFor([&] { return !result.isOpen() || !series->empty(); }, 30000));
            ASSERT_TRUE(series->empty()) << "the series ended early";
            ASSERT_TRUE(waitForHand());
        }
    }
    ASSERT_TRUE(waitFor([&] { return !series->empty(); }));
    settle(60);
    // The result is in; the player still looks at the last deal.
    const engine::Node resultPage = node(u"panelRoot/page_result"_s);
    const engine::Node totalPage = node(u"panelRoot/page_total"_s);
    EXPECT_TRUE(resultPage.isVisible());
    EXPECT_FALSE(totalPage.isVisible());
    EXPECT_TRUE(node(u"panelRoot/page_result/top/gameid"_s)
                    .text()
                    .endsWith(u"#:"_s + QString::number(deals->r_top())));

    ASSERT_TRUE(waitFor([&] { return node(u"panelRoot/page_result/continue"_s).isVisible(); }));
    clickButton(u"panelRoot/page_result/continue"_s);
    ASSERT_TRUE(waitFor([&] { return totalPage.isVisible(); }));
    const auto& rows = scene()->_pages->totalPage->itemViews;
    ASSERT_EQ(rows.size(), series->size());
    int mine = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].result.text().toInt(), chips + (*series)[i].score);
        if ((*series)[i].id == me)
            mine = chips + (*series)[i].score;
    }
    // Behind the standings the player's own panel agrees with them, and offers no move.
    EXPECT_EQ(node(u"menu_btm/mid/avat/view_pts/text_pts"_s).text().toStdString(),
        "PTS:" + std::to_string(mine));
    EXPECT_FALSE(MenuView::isEnabled(node(u"menu_btm/right/btn_drop"_s)));
    ASSERT_TRUE(waitFor([&] { return !world.room; })) << "the server closes the finished table";
    frames(5);
    EXPECT_FALSE(node(u"menu_btm/mid/avat/view_cd"_s).isVisible()) << "no turn runs on";
}

} // namespace
