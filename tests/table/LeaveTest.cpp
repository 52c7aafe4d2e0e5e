// Leaving, adding cash and switching tables in each room state, and where the player goes when
// the room is gone.
#include "core/ResLoder.h"
#include "engine/store/KeyValueStore.h"
#include "registry/Constants.h"
#include "table/GameScene.h"
#include "tests/table/TableFixture.h"
#include "world/RumWorld.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::Contains;

namespace {

// How far the room has got when the player asks to go. adjust() stretches the first two stages so
// that they last, and reach() waits for the wanted one or plays up to it.
enum class Stage { Waiting, CountDown, Playing, Dropped };
enum class Ask { Leave, AddCash };

struct LeaveCase {
    const char* name;
    Stage stage;
    Ask ask;
    QString question; // the key of the confirmation asked first, empty: none
    QString scene; // where the player ends up
};

class LeaveTest : public TableFixture, public ::testing::WithParamInterface<LeaveCase> {
protected:
    void adjust(SandboxSettings& s) override
    {
        if (GetParam().stage == Stage::Waiting)
            s.botWait = 60; // nobody joins: the room waits
        // Keeps the room in state 1 long enough for the button to be clicked before the deal.
        if (GetParam().stage == Stage::CountDown)
            s.countDown = 60;
    }

    // The room reaches the case's stage.
    bool reach(Stage stage)
    {
        RumWorld& world = Constants::world();
        switch (stage) {
        case Stage::Waiting:
            // The room may not exist yet on the first polls, so each poll tests the pointer before
            // reading the state.
            return waitFor([&] { return world.room && world.room->state() == 0; });
        case Stage::CountDown:
            return waitFor([&] { return world.room && world.room->state() == 1; });
        case Stage::Playing:
            return waitForHand();
        case Stage::Dropped:
            // The drop is made on the player's own turn and needs a yes to its question; the stage
            // counts as reached only once the avatar's b_state reads 4.
            if (!waitForHand() || !waitForMyTurn())
                return false;
            clickButton(u"menu_btm/right/btn_drop"_s);
            answerQuestion(true);
            return waitFor([&] { return world.avat->b_state() == 4; });
        }
        // All four stages return inside the switch, so only a value outside the enumeration gets
        // here.
        return false;
    }
};

TEST_P(LeaveTest, AsksWhenItCostsAndGoesWhereThePlayerChose)
{
    const LeaveCase& c = GetParam();
    ASSERT_TRUE(signIn("919822000041"));
    ASSERT_TRUE(enterTable(1, 96));
    ASSERT_TRUE(reach(c.stage));
    clickButton(c.ask == Ask::Leave ? u"menu_top/left/btn_leave"_s : u"menu_top/left/addcash"_s);
    // An empty key also has to be proved: the click must then open no question at all, or the
    // player would be asked to confirm a leave that costs nothing.
    if (!c.question.isEmpty()) {
        ASSERT_TRUE(questionOpen());
        EXPECT_EQ(node(u"MessageUI/QuestionBox/content"_s).text(), text(c.question));
        answerQuestion(true);
    } else {
        EXPECT_FALSE(questionOpen());
    }
    // The scene's name alone is not enough: the checks below must not run while a load is still
    // pending.
    ASSERT_TRUE(
        waitFor([&] { return engine->sceneName() == c.scene && !engine->isLoadPending(); }));
    // Adding cash also leaves two traces: the wallet is told to open its recharge page, and the
    // store holds an entry whose value is the same text as its key. The options are asserted first
    // because the next line dereferences them.
    if (c.scene == u"wallet"_s) {
        ASSERT_TRUE(ResLoder::loadOpts().has_value());
        EXPECT_EQ(ResLoder::loadOpts()->page, "recharge");
        EXPECT_EQ(
            Constants::store().get(u"GameJumpAddCashRoomInfo"_s), u"GameJumpAddCashRoomInfo"_s);
    }
}

// Only the cases in play expect a question: the same leave goes straight to the hall once the
// player has dropped. The names become part of the test names, so they must stay unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(States, LeaveTest,
    ::testing::Values(LeaveCase { "leaveWhileWaiting", Stage::Waiting, Ask::Leave, {}, u"hall"_s },
        LeaveCase { "leaveDuringCountDown", Stage::CountDown, Ask::Leave, {}, u"hall"_s },
        LeaveCase {
            "leaveDuringPlay", Stage::Playing, Ask::Leave, u"text_warm_leave_table"_s, u"hall"_s },
        LeaveCase { "leaveOnceDropped", Stage::Dropped, Ask::Leave, {}, u"hall"_s },
        LeaveCase { "addCashWhileWaiting", Stage::Waiting, Ask::AddCash, {}, u"wallet"_s },
        LeaveCase { "addCashDuringPlay", Stage::Playing, Ask::AddCash, u"text_leave_recharge"_s,
            u"wallet"_s }),
    [](const auto& info) { return std::string(info.param.name); });

// Each test starts with a dealt hand at the table; if a step of the set-up fails, the test body
// does not run.
class TableChoiceTest : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        ASSERT_TRUE(signIn("919822000042"));
        ASSERT_TRUE(enterTable(1, 96));
        ASSERT_TRUE(waitForHand());
    }
};

TEST_F(TableChoiceTest, ACancelledLeaveKeepsThePlayerAtTheTable)
{
    clickButton(u"menu_top/left/btn_leave"_s);
    ASSERT_TRUE(questionOpen());
    answerQuestion(false);
    EXPECT_EQ(scene()->leaveState, 0);
    EXPECT_EQ(engine->sceneName(), u"GameScene"_s);
}

TEST_F(TableChoiceTest, SwitchingTablesAfterADropSeatsThePlayerAtAnotherTable)
{
    RumWorld& world = Constants::world();
    ASSERT_TRUE(waitForMyTurn());
    clickButton(u"menu_btm/right/btn_drop"_s);
    answerQuestion(true);
    ASSERT_TRUE(waitFor([&] { return node(u"view_table/btn_switch"_s).isVisible(); }));
    // The id is copied before the click because world.room is replaced by the switch, and may be
    // null in between.
    const int oldRoom = world.room->room_id();
    clickButton(u"view_table/btn_switch"_s);
    ASSERT_TRUE(waitFor([&] { return world.room && world.room->room_id() != oldRoom; }));
    EXPECT_EQ(engine->sceneName(), u"GameScene"_s);
    EXPECT_TRUE(waitForHand()) << "the new table deals";
}

TEST_F(TableChoiceTest, PlayingAgainClearsTheOldTableAtOnce)
{
    ASSERT_FALSE(hand().empty());
    Constants::EventBus().Post(u"play_again_btn"_s);
    // Two frames instead of a waitFor: the clearing has to follow from the event itself, not from
    // a later message.
    frames(2);
    EXPECT_TRUE(hand().empty()) << "the finished table's hand is gone";
    EXPECT_FALSE(node(u"panelRoot/page_result"_s).isVisible());
}

TEST_F(TableChoiceTest, ALeaveThatCannotBeSentIsForgottenAndSaid)
{
    RumWorld& world = Constants::world();
    world.disconnect();
    // The click must come after the connection is really down, otherwise the leave could still be
    // sent.
    ASSERT_TRUE(waitFor([&] { return !world.connected(); }));
    clickButton(u"menu_top/left/btn_leave"_s);
    answerQuestion(true);
    ASSERT_TRUE(waitFor([&] { return !toasts().isEmpty(); }));
    EXPECT_THAT(toasts(), Contains(text(u"text_table_leave_failed"_s)));
    EXPECT_EQ(scene()->leaveState, 0);
    // The room of the lost connection goes away when a new one opens: the player stays.
    ASSERT_TRUE(reconnect());
    // The scene is checked only after the new room is there, so a jump to the hall caused by the
    // old room's removal would be caught.
    ASSERT_TRUE(waitFor([&] { return world.room && world.room->state() == 2; }));
    EXPECT_EQ(engine->sceneName(), u"GameScene"_s);
}

// Play again sends "findRoom": when it cannot go out, the player is told so, as for a leave.
TEST_F(TableChoiceTest, APlayAgainThatCannotBeSentIsSaid)
{
    RumWorld& world = Constants::world();
    world.disconnect();
    ASSERT_TRUE(waitFor([&] { return !world.connected(); }));
    Constants::EventBus().Post(u"play_again_btn"_s);
    ASSERT_TRUE(waitFor([&] { return !toasts().isEmpty(); }));
    EXPECT_THAT(toasts(), Contains(u"Unstable network ..."_s));
}

TEST(LeaveQuote, PointsCashLeaveQuotesPaisePerPoint)
{
    // The product of the two arguments is in paise: 10 x 35 = 350 reads as 3.50 rupees, and 500 x
    // 40 = 20000 as 200, without decimals for a whole amount.
    EXPECT_EQ(GameScene::leaveAmount(10, 35), u"\u20B93.50"_s);
    EXPECT_EQ(GameScene::leaveAmount(500, 40), u"\u20B9200"_s);
    // The values sit on the limits: 200 is the first of level 2 and 3000 the first of level 4.
    EXPECT_EQ(GameScene::netLevel(199), 1);
    EXPECT_EQ(GameScene::netLevel(200), 2);
    EXPECT_EQ(GameScene::netLevel(2999), 3);
    EXPECT_EQ(GameScene::netLevel(3000), 4);
}

} // namespace
