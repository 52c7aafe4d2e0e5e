/*
 * Checks how rooms are ordered against a balance, and how the lobby's list turns that order into
 * rows and buttons. The ordering and the practice mode numbers are tested as plain functions,
 * without a lobby. The other tests set a balance, enter the lobby, open a variant's list and read
 * its visible rows, then follow a button to a table or to the wallet. The mode last played and the
 * current type outlive a reload, which is how the list reopens on the same room.
 */
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/Testing.h"
#include "lobby/Hall.h"
#include "lobby/PracticePage.h"
#include "lobby/RoomListView.h"
#include "registry/Constants.h"
#include "tests/lobby/HallFixture.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

namespace {

// --- the order of the list ------------------------------------------------------------------

struct Room {
    // Identifies the room in the expected order and is matched against the mode last played.
    int mode;
    // In hundredths of a rupee, like the balance.
    double fee;
    int scoreTop = 0;
    int roundTop = 0;
};

struct OrderCase {
    const char* name;
    int type;
    double balance;
    // 0 when no room was played before.
    int lastMode;
    std::vector<Room> rooms;
    std::vector<int> expected; // modes in list order
    // How many rooms at the front of the list the balance pays for.
    int covered;
};

void PrintTo(const OrderCase& c, std::ostream* out)
{
    *out << c.name;
}

class RoomOrderTest : public ::testing::TestWithParam<OrderCase> { };

TEST_P(RoomOrderTest, CoveredRoomsFirstDearestFirstThenTheRestCheapestFirst)
{
    const OrderCase& c = GetParam();
    std::vector<IRoomConfig> rooms;
    for (const Room& r : c.rooms) {
        IRoomConfig config;
        config.mode = r.mode;
        config.entry_fee = r.fee;
        config.score_top = r.scoreTop;
        config.round_top = r.roundTop;
        rooms.push_back(config);
    }
    // Starts at a value no case expects, so sorted() must really write the count, even when it is
    // 0.
    int covered = -1;
    std::vector<int> order;
    for (const IRoomConfig& r :
        RoomListView::sorted(rooms, c.type, c.balance, c.lastMode, &covered))
        order.push_back(r.mode);
    EXPECT_EQ(order, c.expected);
    EXPECT_EQ(covered, c.covered);
}

// In the first case 5000 covers the fees 1000 and 5000, an equal fee included, so modes 2 and 1
// come first and 3 follows. In the second only mode 1 is covered; mode 4 was played last and
// therefore goes before the cheaper 3, but not before the covered room. Where fees tie, the lower
// score or number of deals leads, and 1000.4 ties with 1000.
INSTANTIATE_TEST_SUITE_P(Cases, RoomOrderTest,
    ::testing::Values(OrderCase { "FiftyRupeesCoverTwoOfThree", 1, 5000, 0,
                          { { 1, 1000 }, { 2, 5000 }, { 3, 8000 } }, { 2, 1, 3 }, 2 },
        OrderCase { "LastPlayedButUncoveredLeadsTheUncovered", 1, 5000, 4,
            { { 1, 1000 }, { 3, 8000 }, { 4, 9000 } }, { 1, 4, 3 }, 1 },
        OrderCase {
            "LastPlayedLeadsTheCovered", 1, 10000, 1, { { 1, 1000 }, { 2, 5000 } }, { 1, 2 }, 2 },
        OrderCase { "EqualFeesGoByDealsCount", 3, 0, 0, { { 1, 5000, 0, 3 }, { 2, 5000, 0, 2 } },
            { 2, 1 }, 0 },
        OrderCase { "EqualFeesGoByPoolScore", 2, 9000, 0, { { 1, 5000, 201 }, { 2, 5000, 101 } },
            { 2, 1 }, 2 },
        OrderCase { "FeesWithinAPaiseCountAsEqual", 2, 0, 0,
            { { 1, 1000.4, 201 }, { 2, 1000, 101 } }, { 2, 1 }, 0 },
        OrderCase { "NoBalanceCoversNothing", 1, 0, 0, { { 1, 400 }, { 2, 80 } }, { 2, 1 }, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// The table size is shifted up by four bits and a number for the variant by eight: 864 is (3 << 8)
// + (6 << 4) and 352 is (1 << 8) + (6 << 4). Type 1 adds nothing, which leaves 2 << 4 = 32. Type 4
// has no practice mode and gives 0.
TEST(PracticeModeTest, PacksTheTableSizeAndTheVariant)
{
    EXPECT_EQ(PracticePage::practiceMode(3, 6), 864);
    EXPECT_EQ(PracticePage::practiceMode(1, 2), 32);
    EXPECT_EQ(PracticePage::practiceMode(2, 6), 352);
    EXPECT_EQ(PracticePage::practiceMode(4, 6), 0);
}

// --- the list in the lobby ------------------------------------------------------------------

class RoomListTest : public HallFixture {
protected:
    // The shown rows, top to bottom.
    std::vector<engine::Node> rows() const
    {
        // Children under other names and hidden rows are skipped, so the size of the result is the
        // number of rooms the player sees.
        std::vector<engine::Node> out;
        for (const engine::Node& row : node(u"room_view/roomList/Viewport/Content"_s).children())
            if (row.name().startsWith(u"item"_s) && row.isVisible())
                out.push_back(row);
        return out;
    }
    static QString column(const engine::Node& row, const QString& path)
    {
        return row.child(path).text();
    }
    // Gives the name of the first visible button in the order tried, or an empty string if the row
    // shows none.
    static QString button(const engine::Node& row)
    {
        for (const char* name : { "btn_play", "btn_rePlay", "btn_addCash" })
            if (row.child(u"btns/"_s + QLatin1String(name)).isVisible())
                return QLatin1String(name);
        return {};
    }
};

TEST_F(RoomListTest, ATapBetweenTheRowsStartsNoGameBelow)
{
    enterLobby();
    click(u"gameBtns/Deal_btn"_s);
    ASSERT_TRUE(shown(u"room_view"_s));
    // The practice button lies under the list's rows; the tap lands beside them.
    const engine::Node practice = node(u"gameBtns/Practice_btn"_s);
    // Takes the column of the practice button and the height of the list's head, a spot where a
    // tap could fall through to the button.
    const QPointF under(
        practice.canvasPosition().x(), node(u"room_view/head"_s).canvasPosition().y());
    engine::testing::clickAt(under);
    settle();
    EXPECT_FALSE(shown(u"page_root/practice"_s));
    EXPECT_TRUE(shown(u"room_view"_s));
}

TEST_F(RoomListTest, PoolRoomsFollowTheBalance)
{
    setBalance(4000, 1000);
    enterLobby();
    click(u"gameBtns/Pool_btn"_s);
    ASSERT_TRUE(shown(u"room_view"_s));
    EXPECT_EQ(node(u"room_view/head/title3"_s).text(), u"Entry"_s);
    EXPECT_EQ(node(u"room_view/head/title4"_s).text(), u"Score"_s);

    const auto list = rows();
    ASSERT_EQ(list.size(), 12u) << "six cash stakes for two and for six players";
    // The balance is 4000 + 1000, or ₹50 in all, which covers ten of the twelve rooms and leaves
    // two with the add cash button.
    EXPECT_EQ(hall().roomList->canPlayRoomNumber, 10);
    // The dearest covered room first: ₹50 for 101 points before ₹50 for 201.
    EXPECT_EQ(column(list[0], u"column_3"_s), u"₹50"_s);
    EXPECT_EQ(column(list[0], u"column_1"_s), u"101 "_s + text(u"text_pool"_s));
    EXPECT_EQ(button(list[0]), u"btn_play"_s);
    // Then the rooms the balance does not cover, cheapest first, with add cash.
    const engine::Node& last = list.back();
    EXPECT_EQ(column(last, u"column_3"_s), u"₹100"_s);
    EXPECT_EQ(button(last), u"btn_addCash"_s);
    EXPECT_TRUE(last.child(u"column_2/number6"_s).isVisible());
    // Six entry fees of ₹100 less the house's 15 %.
    EXPECT_EQ(column(last, u"column_4"_s), u"₹510"_s);
    EXPECT_NE(column(last, u"column_5/number"_s), u"0"_s);
}

TEST_F(RoomListTest, PointsRowsShowThePointValueAndTheMinimumEntry)
{
    // ₹1000 covers each room, so the whole list runs from dearest to cheapest. The minimum entry
    // is 80 times the point value: ₹1 gives ₹80 and ₹0.05 gives ₹4.
    setBalance(100000, 0);
    enterLobby();
    click(u"gameBtns/Point_btn"_s);
    const auto list = rows();
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(node(u"room_view/head/title3"_s).text(), u"Point"_s);
    // The dearest first: ₹1 a point, ₹80 to sit down.
    EXPECT_EQ(column(list[0], u"column_1"_s), text(u"text_points"_s));
    EXPECT_EQ(column(list[0], u"column_3"_s), u"₹1"_s);
    EXPECT_EQ(column(list[0], u"column_4"_s), u"₹80"_s);
    EXPECT_EQ(column(list.back(), u"column_3"_s), u"₹0.05"_s);
    EXPECT_EQ(column(list.back(), u"column_4"_s), u"₹4"_s);
}

TEST_F(RoomListTest, ARowReachesASeatedTableAndIsPlayedAgainNextTime)
{
    setBalance(100000, 0);
    enterLobby();
    click(u"gameBtns/Deal_btn"_s);
    const engine::Node first = rows().front();
    engine::testing::click(first.child(u"btns/btn_play"_s));
    ASSERT_TRUE(reachesScene(u"GameScene"_s));
    ASSERT_TRUE(Constants::world().room) << "the game server seated the player";
    EXPECT_EQ(Constants::currentType, 3);
    // The mode is stored under a key of its own variant; the reloaded list compares its rooms with
    // it to offer the replay button.
    const QString played = Constants::store().get(u"lastPlayDealsRoomMode"_s);
    EXPECT_FALSE(played.isEmpty());

    // Back in the lobby the list of that variant opens at once, the room first, to play again.
    reloadLobby();
    EXPECT_TRUE(shown(u"room_view"_s));
    EXPECT_EQ(button(rows().front()), u"btn_rePlay"_s);
    EXPECT_EQ(hall().roomList->lastPlayRoomMode, played.toInt());
}

TEST_F(RoomListTest, ARowTheBalanceCannotCoverLeadsToAddCash)
{
    enterLobby();
    click(u"gameBtns/Point_btn"_s);
    // No balance is set in this test and the first row is already uncovered, so no room in the
    // list can be paid for.
    const engine::Node first = rows().front();
    EXPECT_EQ(button(first), u"btn_addCash"_s);
    EXPECT_EQ(first.child(u"Image"_s).pictureUrl().toString(), u"image://common/list_bg4"_s);
    engine::testing::click(first.child(u"btns/btn_addCash"_s));
    ASSERT_TRUE(reachesScene(u"wallet"_s));
    ASSERT_TRUE(ResLoder::loadOpts());
    EXPECT_EQ(ResLoder::loadOpts()->page, "recharge");
}

TEST_F(RoomListTest, AFindRoomTheBalanceCannotCoverOffersTheWallet)
{
    enterLobby();
    // A mode number put together by hand: 1 + 32 + 256 = 289, with the table size 2 four bits up
    // as in the practice modes.
    const int poolCash = 1 | (2 << 4) | (1 << 8);
    // Asks for the room directly, past the list, whose row would have offered add cash instead.
    auto pending = Constants::world().trigger_findRoom("findRoom", 2, poolCash, true);
    ASSERT_TRUE(waitFor([this] { return !messages(u"QuestionBox"_s).isEmpty(); }));
    EXPECT_EQ(messages(u"QuestionBox"_s).constLast(), text(u"text_round_continue"_s));
    EXPECT_FALSE(Constants::world().room);
    answer(true);
    ASSERT_TRUE(reachesScene(u"wallet"_s));
    EXPECT_EQ(ResLoder::loadOpts()->page, "recharge");
}

TEST_F(RoomListTest, ThePracticePageSeatsAFreeTable)
{
    enterLobby();
    click(u"gameBtns/Practice_btn"_s);
    ASSERT_TRUE(shown(u"page_root/practice"_s));
    click(u"page_root/practice/select/deal"_s);
    click(u"page_root/practice/six"_s);
    // The table's text has spaces around it that the toggle does not show, hence the trimming.
    EXPECT_EQ(
        node(u"page_root/practice/select/toggle/Text"_s).text(), text(u"text_deals"_s).trimmed());
    EXPECT_EQ(node(u"page_root/practice/check/Text"_s).text(), text(u"text_players6"_s));
    click(u"page_root/practice/practice"_s);
    ASSERT_TRUE(reachesScene(u"GameScene"_s));
    ASSERT_TRUE(Constants::world().room);
    EXPECT_EQ(Constants::currentType, 0) << "practice does not reopen a room list";
}

} // namespace
