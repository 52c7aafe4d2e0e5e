// The turn actions' other paths through the screen: a refused finish and the server's penalty
// for a wrong show, a drop, a declaration after the bot's finish, a turn that times out, and a
// reconnection in the middle of a deal.
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "table/GameScene.h"
#include "table/MenuView.h"
#include "table/TableView.h"
#include "table/pages/GamePages.h"
#include "table/pages/ResultPage.h"
#include "tests/support/BestDiscard.h"
#include "tests/table/TableFixture.h"
#include "world/RumWorld.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::Contains;

namespace {

class ActionsTest : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        ASSERT_TRUE(signIn("919822000031"));
        ASSERT_TRUE(enterTable(1, tableMode()));
        ASSERT_TRUE(waitForHand());
    }
    // A six-seat practice table: the deal goes on when the player drops out.
    virtual int tableMode() const { return 96; }

    int myState() const { return Constants::world().avat->b_state(); }
};

TEST_F(ActionsTest, AnInvalidFinishIsRefusedAndAWrongShowCostsTheDeal)
{
    RumWorld& world = Constants::world();
    ASSERT_TRUE(waitForMyTurn());
    ASSERT_TRUE(draw(kClosed));
    ASSERT_GT(bestDiscard(rules, shownCodes(), table()->joker).points, 0);
    const auto shown = hand();
    const int tried = shown[5].code;
    dragCard(shown[5], canvasOf(kFinish));
    settle(20);
    EXPECT_THAT(toasts(), Contains(text(u"text_invalid_finish"_s)));
    EXPECT_EQ(hand().size(), 14u) << "the card stays in the hand";
    EXPECT_THAT(shownCodes(), Contains(tried));
    EXPECT_EQ(world.room->state(), 2) << "nothing was sent";

    // A client that shows a wrong hand anyway: the server throws the card and drops him.
    RumAlgorithm::PackList groups = shownGroups();
    for (auto& group : groups)
        std::erase(group, tried);
    std::erase_if(groups, [](const auto& g) { return g.empty(); });
    ASSERT_EQ(finished(world.trigger_finish("finish", groups, tried)), 0);
    ASSERT_TRUE(waitFor([&] { return myState() == 4 && handKnown(13); }));
    // The bots play on meanwhile: the card may be covered on the pile before it is shown there.
    EXPECT_THAT(table()->openCards(), Contains(tried));
    settle(90);
    EXPECT_THAT(shownCodes(), ::testing::Not(Contains(tried)));
    EXPECT_TRUE(node(u"view_table/block_card"_s).isVisible());
    EXPECT_EQ(node(u"view_table/block_card/text_label"_s).text(), text(u"text_dropped"_s));
}

TEST_F(ActionsTest, TheDecksGiveACardOnlyOnceAndOnlyInTheTurn)
{
    // Who plays first depends on the toss: when it is the player, he plays one turn first.
    ASSERT_TRUE(waitFor([&] { return Constants::world().room->state() == 2 && handKnown(13); }));
    if (myTurn()) {
        ASSERT_TRUE(waitForMyTurn());
        ASSERT_TRUE(draw(kClosed));
        discardBest();
    }
    ASSERT_TRUE(waitFor([&] { return !myTurn() && Constants::world().room->state() == 2; }));
    engine::testing::clickAt(canvasOf(kClosed));
    EXPECT_THAT(toasts(), Contains(text(u"text_wait_turn"_s)));
    EXPECT_EQ(table()->grabHold.view, nullptr);
    EXPECT_EQ(hand().size(), 13u);

    ASSERT_TRUE(waitForMyTurn());
    ASSERT_TRUE(draw(kClosed));
    engine::testing::clickAt(canvasOf(kClosed));
    frames(5);
    EXPECT_EQ(table()->grabHold.view, nullptr) << "a second draw is not started";
    EXPECT_EQ(hand().size(), 14u);
}

// The commonest move: the closed deck's card is of no use and goes straight to the open pile.
// The draw ends with it: out of turn a selected card can be neither thrown nor shown, and the
// next turn offers the drop again.
TEST_F(ActionsTest, ACardDrawnAndThrownInOneDragEndsTheDraw)
{
    RumWorld& world = Constants::world();
    ASSERT_TRUE(waitForMyTurn());
    settle(80);
    ASSERT_TRUE(drawAndThrow());
    EXPECT_EQ(world.room->c_open().back(), table()->openCards().back());
    const engine::Node discardBtn = node(u"menu_btm/right/btn_discard"_s);
    const engine::Node finishBtn = node(u"menu_btm/right/btn_finish"_s);
    tapCard(hand()[2]);
    EXPECT_FALSE(MenuView::isEnabled(discardBtn)) << "13 cards: nothing to throw";
    EXPECT_FALSE(MenuView::isEnabled(finishBtn));
    tapCard(hand()[2]);
    ASSERT_TRUE(waitForMyTurn());
    settle(5);
    EXPECT_TRUE(MenuView::isEnabled(node(u"menu_btm/right/btn_drop"_s)));
}

TEST_F(ActionsTest, ADrawNotYetNamedShowsABackAndRefusesTheHandsButtons)
{
    ASSERT_TRUE(waitForMyTurn());
    settle(80);
    // No frame runs between these events: the server's answer waits in the world's queue.
    engine::testing::pressAt(canvasOf(kClosed));
    engine::testing::moveTo(QPointF(400, -186));
    engine::testing::releaseAt(QPointF(400, -186));
    ASSERT_NE(table()->grabHold.view, nullptr);
    EXPECT_EQ(table()->grabHold.view->value, 0) << "a back until the server names it";
    const auto groups = table()->packCodes();
    engine::testing::click(u"menu_btm/right/btn_sort"_s);
    EXPECT_THAT(toasts(), Contains(u"Unstable network ..."_s));
    EXPECT_EQ(table()->packCodes(), groups);
    engine::testing::click(u"menu_btm/right/btn_best"_s);
    EXPECT_EQ(toasts().count(u"Unstable network ..."_s), 2);
    EXPECT_EQ(table()->packCodes(), groups);
    ASSERT_TRUE(waitFor([&] { return handKnown(14); }));
}

TEST_F(ActionsTest, DropAsksThenDropsAndOffersAnotherTable)
{
    ASSERT_TRUE(waitForMyTurn());
    settle(5);
    const engine::Node dropBtn = node(u"menu_btm/right/btn_drop"_s);
    ASSERT_TRUE(MenuView::isEnabled(dropBtn));
    EXPECT_EQ(dropBtn.find(u"Text"_s).text(), text(u"text_drop_up"_s) + u"(20)"_s);
    clickButton(u"menu_btm/right/btn_drop"_s);
    ASSERT_TRUE(questionOpen());
    answerQuestion(true);
    ASSERT_TRUE(waitFor([&] { return myState() == 4; }));
    settle(5);
    EXPECT_TRUE(node(u"view_table/block_card"_s).isVisible());
    EXPECT_FALSE(node(u"menu_btm/right/btn_sort"_s).isVisible());
    EXPECT_TRUE(node(u"view_table/btn_switch"_s).isVisible()) << "a Points table offers a switch";
    // The hand still shows under the stamp, but what the deal costs is the drop.
    EXPECT_EQ(
        node(u"menu_btm/mid/label_score/text_value"_s).text(), text(u"text_score"_s) + u"20"_s);
}

// At a table for two a drop ends the deal; the room then waits, with both seats taken, for the
// players to be ready again: nobody is said to be awaited to join.
class TwoSeatTest : public ActionsTest {
protected:
    int tableMode() const override { return 32; }
};

TEST_F(TwoSeatTest, AFullTableBetweenDealsWaitsForReadyNotForPlayers)
{
    RumWorld& world = Constants::world();
    ASSERT_TRUE(waitForMyTurn());
    clickButton(u"menu_btm/right/btn_drop"_s);
    answerQuestion(true);
    ASSERT_TRUE(waitFor([&] { return world.room->state() == 0; }));
    ASSERT_TRUE(waitFor([&] { return scene()->_pages->resultPage->isOpen(); }));
    settle(10);
    ASSERT_EQ(world.avats.size(), 2u);
    EXPECT_EQ(node(u"panelRoot/page_result/cd"_s).text(), text(u"text_Waiting_ready"_s));
    EXPECT_EQ(node(u"toast_cd/text_label"_s).text(), text(u"text_Waiting_ready"_s));
    EXPECT_EQ(node(u"menu_btm/right/btn_drop/Text"_s).text(), text(u"text_drop_up"_s))
        << "no drop score between deals";
}

TEST_F(ActionsTest, AReconnectionBringsBackTheHandItsArrangementAndThePile)
{
    RumWorld& world = Constants::world();
    // On the player's own turn, so that nobody changes the table meanwhile.
    ASSERT_TRUE(waitForMyTurn());
    // A group of the player's own, synced to the server.
    const auto cards = hand();
    tapCard(cards[0]);
    tapCard(cards[12]);
    clickButton(u"menu_btm/right/btn_group"_s);
    settle(30);
    settle(80); // the last discard lands on the pile
    const RumAlgorithm::PackList before = shownGroups();
    const int openTop = shownOpenTop();
    ASSERT_EQ(openTop, world.room->c_open().back());
    ASSERT_TRUE(waitFor([&] { return sandboxArrangement() == before; }));

    world.disconnect();
    ASSERT_TRUE(waitFor([&] { return !world.connected(); }));
    ASSERT_TRUE(reconnect());
    ASSERT_TRUE(waitFor(
        [&] { return world.room && world.avat && world.room->state() == 2 && handKnown(13); }));
    settle(60);
    EXPECT_EQ(shownGroups(), before);
    EXPECT_EQ(shownOpenTop(), openTop);
    EXPECT_TRUE(node(u"view_table/back_close/back_glow"_s).isVisible()) << "still the own turn";
}

TEST_F(ActionsTest, ADiscardThatCannotBeSentComesBackAsTheLastGroup)
{
    RumWorld& world = Constants::world();
    ASSERT_TRUE(waitForMyTurn());
    settle(80);
    ASSERT_TRUE(draw(kClosed));
    const auto before = hand();
    world.disconnect();
    ASSERT_TRUE(waitFor([&] { return !world.connected(); }));

    const TableFixture::ShownCard thrown = before[4];
    dragCard(thrown, canvasOf(kOpen));
    ASSERT_TRUE(waitFor([&] { return !table()->discardHold.view && handKnown(14); }));
    settle(40);
    EXPECT_EQ(shownGroups().back(), (std::vector<int> { thrown.code }));
}

TEST_F(ActionsTest, ADrawThatCannotBeSentGoesBackOnThePile)
{
    RumWorld& world = Constants::world();
    ASSERT_TRUE(waitForMyTurn());
    settle(80);
    const int top = shownOpenTop();
    world.disconnect();
    ASSERT_TRUE(waitFor([&] { return !world.connected(); }));
    drawFrom(kOpen);
    ASSERT_TRUE(waitFor([&] { return !table()->grabHold.view; }));
    settle(20);
    EXPECT_FALSE(table()->canAction) << "the draw was made";
    EXPECT_EQ(hand().size(), 13u);
    EXPECT_EQ(shownOpenTop(), top);
}

// Another seed: the bot shows first, and the player declares from the declare toast.
class DeclareTest : public ActionsTest {
protected:
    void adjust(SandboxSettings& s) override { s.seed = 1; }
    int tableMode() const override { return 32; }
};

TEST_F(DeclareTest, TheDeclareToastFollowsTheBotsFinish)
{
    RumWorld& world = Constants::world();
    for (int turn = 0; turn < 40 && waitForMyTurn(); ++turn) {
        ASSERT_TRUE(draw(kClosed));
        discardBest();
    }
    ASSERT_EQ(world.room->state(), 3) << "the bot did not finish";
    ASSERT_TRUE(waitFor([&] { return node(u"toast_declare"_s).isVisible(); }));
    EXPECT_TRUE(node(u"toast_declare/text_label"_s).text().endsWith(text(u"text_user_declare"_s)));
    clickButton(u"toast_declare/btn_declare"_s);
    ASSERT_TRUE(questionOpen());
    EXPECT_EQ(node(u"MessageUI/QuestionBox/content"_s).text(), text(u"text_commit_confirm"_s));
    answerQuestion(true);
    ASSERT_TRUE(waitFor([&] { return myState() == 3; }));
    EXPECT_FALSE(node(u"toast_declare"_s).isVisible());
    EXPECT_TRUE(scene()->_pages->resultPage->isOpen());
    EXPECT_EQ(world.room->f_cards().back().cards, shownGroups());
}

// A declaration that never reaches the server is not taken for done: the player is told and
// the declare toast comes back.
TEST_F(DeclareTest, ADeclarationThatCannotBeSentGivesTheButtonBack)
{
    RumWorld& world = Constants::world();
    for (int turn = 0; turn < 40 && waitForMyTurn(); ++turn) {
        ASSERT_TRUE(draw(kClosed));
        discardBest();
    }
    ASSERT_EQ(world.room->state(), 3) << "the bot did not finish";
    ASSERT_TRUE(waitFor([&] { return node(u"toast_declare"_s).isVisible(); }));
    world.disconnect();
    ASSERT_TRUE(waitFor([&] { return !world.connected(); }));
    clickButton(u"toast_declare/btn_declare"_s);
    answerQuestion(true);
    ASSERT_TRUE(waitFor([&] { return toasts().contains(u"Unstable network ..."_s); }));
    settle(5);
    EXPECT_TRUE(node(u"toast_declare"_s).isVisible());
    EXPECT_FALSE(scene()->_pages->resultPage->isOpen());
}

TEST_F(ActionsTest, ADropThatCannotBeSentIsSaidAndLeavesTheDropButton)
{
    RumWorld& world = Constants::world();
    ASSERT_TRUE(waitForMyTurn());
    settle(5);
    world.disconnect();
    ASSERT_TRUE(waitFor([&] { return !world.connected(); }));
    clickButton(u"menu_btm/right/btn_drop"_s);
    ASSERT_TRUE(questionOpen());
    answerQuestion(true);
    ASSERT_TRUE(waitFor([&] { return toasts().contains(u"Unstable network ..."_s); }));
    settle(5);
    EXPECT_FALSE(node(u"view_table/block_card"_s).isVisible());
    EXPECT_TRUE(MenuView::isEnabled(node(u"menu_btm/right/btn_drop"_s)));
}

class TimeoutTest : public ActionsTest {
protected:
    // The bot takes its time, so that the turn it gets stays with it while the seats are read.
    void adjust(SandboxSettings& s) override
    {
        s.turnTime = 1.5;
        s.thinkMin = s.thinkMax = 1.0;
    }
    int tableMode() const override { return 32; }
};

TEST_F(TimeoutTest, TheServerPlaysAnIdleTurn)
{
    RumWorld& world = Constants::world();
    ASSERT_TRUE(waitForMyTurn());
    ASSERT_TRUE(draw(kClosed));
    EXPECT_TRUE(node(u"menu_btm/mid/avat/view_cd"_s).isVisible()) << "the own turn ring runs";
    // The server discards the drawn card for the player when the turn runs out.
    ASSERT_TRUE(waitFor([&] { return !myTurn(); }, 15000));
    settle(2);
    EXPECT_FALSE(node(u"menu_btm/mid/avat/view_cd"_s).isVisible()) << "the ring ends with the turn";
    ASSERT_TRUE(waitFor([&] { return handKnown(13); }));
    settle(90);
    EXPECT_THAT(shownCodes(), ::testing::UnorderedElementsAreArray(world.avat->cards()));
}

} // namespace
