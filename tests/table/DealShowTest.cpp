// The toss and the deal as the screen shows them, in frame time.
#include "registry/Constants.h"
#include "table/GameScene.h"
#include "table/SeatView.h"
#include "table/TableView.h"
#include "table/TossView.h"
#include "tests/table/TableFixture.h"
#include "world/RumWorld.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

class DealShowTest : public TableFixture { };

TEST_F(DealShowTest, TossThenDealThenDecksThenPlay)
{
    ASSERT_TRUE(signIn("919822000051"));
    ASSERT_TRUE(enterTable(1, 32));
    RumWorld& world = Constants::world();
    ASSERT_TRUE(waitFor([&] { return node(u"view_toss"_s).isVisible(); }));
    const int dealCurrent = scene()->_seatView->currentId;
    // The server's turns run on during the deal: what the seats show must wait for it.
    const auto turnsDuringDeal = std::make_shared<int>(0);
    world.room->onModifyEvent("c_id", [this, turnsDuringDeal](const nlohmann::json&) {
        if (scene() && scene()->deingAnim)
            ++*turnsDuringDeal;
    });
    frames(30);

    // Each toss card lands at its player's seat; the winner is the first entry.
    const auto toss = world.room->comps();
    ASSERT_EQ(toss.size(), 2u);
    for (std::size_t i = 0; i < toss.size(); ++i) {
        const QPointF landed = scene()->_tossView->pokerCards[i]->node.position();
        const QPointF expected = world.isMe(toss[i].id) ? QPointF(0, -160) : QPointF(0, 100);
        EXPECT_EQ(landed, expected) << "toss entry " << i;
    }
    // The toss cards lie over the middle of the table: the waiting deck is not shown under them.
    EXPECT_FALSE(node(kClosed).isVisible());
    EXPECT_FALSE(node(kOpen).isVisible());
    EXPECT_FALSE(node(kFinish).isVisible());
    // No card is dealt yet: the drop button quotes no score.
    EXPECT_EQ(
        node(u"menu_btm/right/btn_drop/Text"_s).text(), Constants::i18n().text(u"text_drop_up"_s));
    const auto winner = world.avats.at(toss.front().id);
    EXPECT_EQ(node(u"view_toss/toast_toss/text_label"_s).text(),
        QString::fromStdString(winner->shortName()) + Constants::i18n().text(u"text_won_toss"_s));

    // The hand is dealt face down from -380 in steps of 63, then grouped by suit.
    ASSERT_TRUE(waitFor([&] { return !node(u"view_toss"_s).isVisible(); }));
    frames(68); // the last card has landed (13 x 0.06 s + 0.3 s), the regrouping is 0.6 s away
    std::vector<double> xs;
    for (const engine::Node& card : node(u"view_table/root_card"_s).children())
        if (card.isVisible())
            xs.push_back(card.position().x());
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 13u);
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], -380 + 63.0 * i, 0.01);
    EXPECT_TRUE(scene()->deingAnim);
    ASSERT_GT(*turnsDuringDeal, 0) << "the turn never passed during the deal: nothing to hold";
    EXPECT_NE(world.room->c_id(), dealCurrent);
    EXPECT_EQ(scene()->_seatView->currentId, dealCurrent) << "turns wait for the deal";

    ASSERT_TRUE(waitFor([&] { return !scene()->deingAnim; }));
    EXPECT_GT(world.room->timer_cd(), 59);
    EXPECT_EQ(scene()->_seatView->currentId, world.room->c_id());
    EXPECT_TRUE(node(u"btn_open"_s).isVisible());
    EXPECT_EQ(node(u"view_table/deck_open"_s).position(), QPointF(200, 60));
    EXPECT_EQ(node(u"view_table/card_joker"_s).position(), QPointF(-270, 60));
    EXPECT_EQ(node(u"view_table/card_joker"_s).rotation(), 90);
    EXPECT_EQ(node(u"view_table/deck_close"_s).position(), QPointF(-200, 60));
    EXPECT_TRUE(node(kClosed).isVisible());
    EXPECT_TRUE(node(kOpen).isVisible());
    settle(60);
    std::vector<int> hand = shownCodes();
    EXPECT_EQ(shownGroups(), rules.sortCards(hand, table()->joker));
}

} // namespace
