/*
 * Tests how DealKeeper builds a deal record from the triggers of a room and an avatar, and how
 * ReviewStore keeps finished records on disk. The avatar's "start" opens a deal, draws and throws
 * fill its turns, and the room's "report" closes it and passes it to the callback, which here
 * collects into `kept`. The triggers have to be sent in the server's order, since the keeper
 * follows the open pile and the hand from one to the next.
 */
#include "review/DealKeeper.h"
#include "review/ReviewStore.h"
#include "tests/rules/Cards.h"
#include "tests/support/TempDir.h"
#include "tests/world/EntityFixtures.h"
#include "world/Avatar.h"
#include "world/EntityMng.h"
#include "world/RegularRoom.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using Json = nlohmann::json;

constexpr int ME = 101;
constexpr int OTHER = 102;

// The player's avatar and his room, driven by the triggers the server sends this client.
class KeeperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        room = std::dynamic_pointer_cast<RegularRoom>(
            EntityMng().create("PointRoom", fixtures::pointRoom()));
        me = std::dynamic_pointer_cast<Avatar>(EntityMng().create("Avatar", fixtures::avatar(ME)));
        keeper.watchRoom(room);
        keeper.watchMe(me);
    }

    std::shared_ptr<RegularRoom> room;
    std::shared_ptr<Avatar> me;
    std::vector<review::DealRecord> kept;
    // Declared last so that it is destroyed first, while the entities it watches and the vector
    // its callback fills still exist.
    review::DealKeeper keeper { [this](const review::DealRecord& deal) { kept.push_back(deal); } };
};

// Thirteen cards with the king of spades held twice, so a throw of one king has to leave the other
// in the hand.
const std::vector<int> dealt = { c(0, 2), c(0, 3), c(0, 4), c(1, 5), c(1, 6), c(1, 7), c(2, 9),
    c(2, 10), c(2, J), c(3, K), c(3, K), c(0, 9), c(1, A) };

TEST_F(KeeperTest, KeepsTheOwnTurnsAndTheOpenCardLeftFromTheTriggers)
{
    // After the null, "start" carries the player's hand, the open pile with its top card last, and
    // the joker card.
    me->_serv_trigger("start", Json::array({ nullptr, dealt, { c(2, 5), c(3, 8) }, c(1, 2) }));
    // Another player takes the open 8 of spades and throws a queen.
    room->_serv_trigger("grab", Json::array({ OTHER, 1 }));
    room->_serv_trigger("discard", Json::array({ OTHER, c(0, Q) }));
    // The player leaves the queen and draws a 4 of hearts; he throws a king.
    room->_serv_trigger("grab", Json::array({ ME, 2 }));
    // The room's "grab" names the player and the pile, 1 for open and 2 for closed; the avatar's
    // own "grab" adds which card it was.
    me->_serv_trigger("grab", Json::array({ 2, c(2, 4) }));
    room->_serv_trigger("discard", Json::array({ ME, c(3, K) }));
    // Next turn he takes his king back from the open pile and throws the ace of clubs.
    room->_serv_trigger("grab", Json::array({ ME, 1 }));
    me->_serv_trigger("grab", Json::array({ 1, c(3, K) }));
    room->_serv_trigger("discard", Json::array({ ME, c(1, A) }));

    const auto& deal = keeper.current();
    ASSERT_TRUE(deal.has_value());
    EXPECT_EQ(deal->joker, c(1, 2));
    EXPECT_EQ(deal->dealt, dealt);
    // Three draws were sent but only the player's two make turns. The other player's moves just
    // change the open pile.
    ASSERT_EQ(deal->turns.size(), 2u);
    const review::TurnRecord& first = deal->turns[0];
    EXPECT_EQ(first.handBefore, dealt);
    EXPECT_EQ(first.from, 2);
    EXPECT_EQ(first.drawn, c(2, 4));
    // The open card is the one on top when the player drew: the 8 had been taken and the queen
    // thrown on the pile.
    EXPECT_EQ(first.openCard, c(0, Q));
    EXPECT_EQ(first.discard, c(3, K));
    const review::TurnRecord& second = deal->turns[1];
    EXPECT_EQ(second.from, 1);
    EXPECT_EQ(second.openCard, c(3, K));
    EXPECT_EQ(second.drawn, c(3, K));
    // The 13 dealt cards less one king plus the 4 of hearts drawn. Both sides are sorted because
    // the order of the hand is not what is tested.
    EXPECT_EQ(sorted(second.handBefore),
        sorted({ c(0, 2), c(0, 3), c(0, 4), c(1, 5), c(1, 6), c(1, 7), c(2, 9), c(2, 10), c(2, J),
            c(3, K), c(0, 9), c(1, A), c(2, 4) }));
    EXPECT_TRUE(kept.empty()) << "nothing is kept before the round result";
}

TEST_F(KeeperTest, FollowsTheOpenPileWhenTheServerSetsIt)
{
    me->_serv_trigger("start", Json::array({ nullptr, dealt, { c(2, 5), c(3, 8) }, c(1, 2) }));
    // The closed deck ran out and was rebuilt from the pile: only its top stays.
    room->mergeModify({ { "c_open", { c(3, 8) } } });
    room->_serv_trigger("grab", Json::array({ OTHER, 1 }));
    // The pile is empty now: the player's draw leaves no open card.
    room->_serv_trigger("grab", Json::array({ ME, 2 }));
    me->_serv_trigger("grab", Json::array({ 2, c(2, 4) }));
    room->_serv_trigger("discard", Json::array({ ME, c(3, K) }));
    ASSERT_TRUE(keeper.current().has_value());
    ASSERT_EQ(keeper.current()->turns.size(), 1u);
    // 0 stands for an empty open pile.
    EXPECT_EQ(keeper.current()->turns[0].openCard, 0);
}

TEST_F(KeeperTest, AFinishEndsTheLastTurnAndTheReportKeepsTheDeal)
{
    me->_serv_trigger("start", Json::array({ nullptr, dealt, { c(2, 5) }, c(1, 2) }));
    room->_serv_trigger("grab", Json::array({ ME, 2 }));
    me->_serv_trigger("grab", Json::array({ 2, c(0, 5) }));
    const review::Groups shown = { { c(0, 2), c(0, 3), c(0, 4), c(0, 5) } };
    // A finish carries the player, the groups he lays down and the card he throws, so no "discard"
    // follows and the turn has to be closed from here.
    room->_serv_trigger("finish", Json::array({ ME, shown, c(1, A) }));
    // Another player's declaration is not the player's hand.
    room->_serv_trigger(
        "commit", Json::array({ OTHER, Json::array({ Json::array({ c(3, 3) }) }) }));
    room->_serv_trigger("report", Json::array({ Json::array() }));

    ASSERT_EQ(kept.size(), 1u);
    const review::DealRecord& deal = kept.front();
    ASSERT_EQ(deal.turns.size(), 1u);
    EXPECT_TRUE(deal.turns[0].finish);
    EXPECT_EQ(deal.turns[0].discard, c(1, A));
    EXPECT_EQ(deal.ending, review::Ending::Finished);
    EXPECT_EQ(deal.shown, shown);
    // The report moves the deal from current() to last().
    EXPECT_FALSE(keeper.current().has_value());
    ASSERT_TRUE(keeper.last().has_value());

    // A deal joined late (no "start" seen) keeps nothing.
    room->_serv_trigger("grab", Json::array({ ME, 2 }));
    room->_serv_trigger("report", Json::array({ Json::array() }));
    EXPECT_EQ(kept.size(), 1u);
}

TEST_F(KeeperTest, AKeeperEndedBeforeItsEntitiesHearsNothing)
{
    // This keeper has no callback, so the one deal counted at the end comes from the fixture's own
    // keeper, which watches the same entities. The triggers after the reset must not reach the
    // destroyed one.
    auto early = std::make_unique<review::DealKeeper>();
    early->watchRoom(room);
    early->watchMe(me);
    early.reset();
    me->_serv_trigger("start", Json::array({ nullptr, dealt, { c(2, 5) }, c(1, 2) }));
    room->_serv_trigger("report", Json::array({ Json::array() }));
    EXPECT_EQ(kept.size(), 1u);
}

TEST(ReviewStore, KeepsTheLastTenDealsAndPassesOverAnUnreadableFile)
{
    TempDir dir;
    review::ReviewStore store(dir.path());
    // No file has been written yet, and that reads as an empty list.
    EXPECT_TRUE(store.deals().empty());
    // Twelve deals get the jokers 2 to 13. The two oldest are dropped, which leaves 4 at the front
    // and 13 at the back.
    for (int i = 0; i < 12; ++i) {
        review::DealRecord deal;
        deal.joker = c(0, 2 + i);
        deal.dealt = dealt;
        deal.turns.push_back({ dealt, c(1, 3), 2, c(2, 4), c(3, K), i == 11 });
        deal.ending = i % 2 ? review::Ending::Declared : review::Ending::Finished;
        deal.shown = { { c(0, 2), c(0, 3) } };
        deal.keptAt = 1700000000 + i;
        ASSERT_TRUE(store.add(deal));
    }
    const auto deals = store.deals();
    ASSERT_EQ(deals.size(), 10u);
    EXPECT_EQ(deals.front().joker, c(0, 4));
    EXPECT_EQ(deals.back().joker, c(0, 13));
    // The last deal, i = 11, is rebuilt by hand: an odd i gives Declared, i == 11 sets the turn's
    // last field, and the time is 1700000011. Comparing the JSON covers the written fields in one
    // check.
    EXPECT_EQ(review::toJson(deals.back()), review::toJson([&] {
        review::DealRecord deal;
        deal.joker = c(0, 13);
        deal.dealt = dealt;
        deal.turns.push_back({ dealt, c(1, 3), 2, c(2, 4), c(3, K), true });
        deal.ending = review::Ending::Declared;
        deal.shown = { { c(0, 2), c(0, 3) } };
        deal.keptAt = 1700000011;
        return deal;
    }()));

    QFile file(store.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // JSON cut off in the middle, as an interrupted write would leave it.
    file.write("{\"deals\": [ {\"joker\": ");
    file.close();
    EXPECT_TRUE(store.deals().empty());
    // Adding over the damaged file starts a new list, so just this deal is read back.
    ASSERT_TRUE(store.add(deals.front()));
    EXPECT_EQ(store.deals().size(), 1u);
}

} // namespace
