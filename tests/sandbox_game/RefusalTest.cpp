/*
 * Sends a table requests it must turn down and checks that nothing moved. Table brings a
 * two-player game to a chosen phase and works out who is mover and who is waiter. Each entry of
 * kCases then names a phase, a setup step and one wrong request. The single test body runs setup,
 * takes a snapshot, makes the request and compares, so a new refusal needs only a new entry.
 */
#include "TableHarness.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Two players at a Points table, in the middle of a deal: `mover` has the turn.
struct Table {
    enum Phase { Playing, Declaring };

    // For Playing both players are passive, so the table is caught before the first draw.
    // Declaring needs players who really play, since one of them has to finish first.
    explicit Table(Phase phase)
        : harness(TableHarness::points(2), settings())
    {
        const auto style = phase == Playing ? ScriptedPlayer::Passive : ScriptedPlayer::Plays;
        harness.addHuman(1, 100000, style);
        harness.addHuman(2, 100000, style);
        const int wanted = phase == Playing ? TableRoom::Playing : TableRoom::Declaring;
        // ASSERT macros cannot be used in a constructor, so the outcome is kept for the test to
        // check.
        ok = harness.runUntil([&] { return table().state().room.state == wanted; }, 20000);
        const TableContext& state = table().state();
        // While cards are declared the mover is the one who finished, and the waiter is the one
        // still to declare.
        const int moverId = phase == Playing ? state.room.c_id : state.room.finish_id;
        for (const TableSeat& seat : state.seats)
            (seat.id == moverId ? mover : waiter) = seat.uid;
    }

    // Static, because it is called while the harness member is still being built.
    static TableSettings settings()
    {
        TableSettings settings = TableHarness::quick(11);
        settings.fillWithBots = false;
        return settings;
    }

    TableEngine& table() { return *harness.table; }
    std::vector<int> hand(int uid) { return harness.seatOf(uid)->cards; }
    // A card of the packs that `uid` does not hold.
    int notHeld(int uid)
    {
        const auto own = hand(uid);
        // The first card of one pack missing from the hand. A hand is smaller than a pack, so the
        // 0 below is not reached in a deal.
        for (const int card : TableDeck::fullSet(1)) {
            if (std::find(own.begin(), own.end(), card) == own.end())
                return card;
        }
        return 0;
    }
    // One big group is enough: the table accepts a finish grouped like this when the cards are
    // right, so a refusal comes from the cards and not from their arrangement.
    std::vector<std::vector<int>> groups(std::vector<int> cards) { return { cards }; }

    TableHarness harness;
    bool ok = false;
    int mover = 0, waiter = 0;
};

struct RefusalCase {
    const char* name;
    Table::Phase phase;
    // Plain function pointers, so the lambdas in the list must not capture anything; all they need
    // comes through the Table.
    void (*setup)(Table&);
    TableReply (*action)(Table&);
};

void nothing(Table&) { }
// Gives the mover his 14th card. Without it, the discard and finish cases would be refused for the
// missing draw and not for the fault they name.
void draw(Table& t)
{
    ASSERT_TRUE(t.table().grab(t.mover, 2).ok);
}

std::vector<int> without(std::vector<int> cards, int card)
{
    // Only the first match goes, so a second copy from another pack stays. The card must be in the
    // hand, because erasing at end() is undefined.
    cards.erase(std::find(cards.begin(), cards.end(), card));
    return cards;
}

class TableEngineRefusal : public ::testing::TestWithParam<RefusalCase> { };

// A refused request answers why and changes nothing: no state, no message.
TEST_P(TableEngineRefusal, ChangesNothing)
{
    Table t(GetParam().phase);
    ASSERT_TRUE(t.ok) << t.harness.faultText();
    GetParam().setup(t);
    // Taken after the setup, whose own draw changes state and sends messages.
    const nlohmann::json before = t.harness.dump();
    const std::size_t sent = t.harness.outbox.deliveries.size();
    const TableReply reply = GetParam().action(t);
    EXPECT_FALSE(reply.ok);
    EXPECT_FALSE(reply.error.empty());
    EXPECT_EQ(t.harness.dump(), before);
    EXPECT_EQ(t.harness.outbox.deliveries.size(), sent);
    EXPECT_EQ(t.harness.faultText(), "");
}

const RefusalCase kCases[] = {
    { "GrabOutOfTurn", Table::Playing, nothing,
        [](Table& t) { return t.table().grab(t.waiter, 2); } },
    { "GrabFromNoPile", Table::Playing, nothing,
        [](Table& t) { return t.table().grab(t.mover, 3); } },
    { "GrabTwice", Table::Playing, draw, [](Table& t) { return t.table().grab(t.mover, 1); } },
    { "DiscardBeforeDraw", Table::Playing, nothing,
        [](Table& t) { return t.table().discard(t.mover, t.hand(t.mover)[0]); } },
    { "DiscardOutOfTurn", Table::Playing, nothing,
        [](Table& t) { return t.table().discard(t.waiter, t.hand(t.waiter)[0]); } },
    { "DiscardCardNotHeld", Table::Playing, draw,
        [](Table& t) { return t.table().discard(t.mover, t.notHeld(t.mover)); } },
    { "FinishBeforeDraw", Table::Playing, nothing,
        [](Table& t) {
            // Before the draw there are 13 cards, so only 12 are left for the groups.
            const auto hand = t.hand(t.mover);
            return t.table().finish(t.mover, t.groups(without(hand, hand[0])), hand[0]);
        } },
    { "FinishWithCardNotHeld", Table::Playing, draw,
        [](Table& t) {
            return t.table().finish(t.mover, t.groups(t.hand(t.mover)), t.notHeld(t.mover));
        } },
    { "FinishMissingACard", Table::Playing, draw,
        [](Table& t) {
            // Of 14 cards two are taken out but only one is named as the finish card, so one is
            // unaccounted for.
            const auto hand = t.hand(t.mover);
            return t.table().finish(
                t.mover, t.groups(without(without(hand, hand[0]), hand[1])), hand[0]);
        } },
    { "FinishWithAForeignCard", Table::Playing, draw,
        [](Table& t) {
            auto hand = t.hand(t.mover);
            const int card = hand[0];
            hand = without(hand, card);
            // The count stays at 13, so only the identity of the swapped card can give it away.
            hand[0] = t.notHeld(t.mover);
            return t.table().finish(t.mover, t.groups(hand), card);
        } },
    { "FinishCardAlsoInTheGroups", Table::Playing, draw,
        [](Table& t) {
            // All 14 cards are grouped and one of them is named again as the finish card.
            const auto hand = t.hand(t.mover);
            return t.table().finish(t.mover, t.groups(hand), hand[0]);
        } },
    { "DeclareWhenNotAsked", Table::Playing, nothing,
        [](Table& t) { return t.table().declare(t.mover, t.groups(t.hand(t.mover))); } },
    { "DropOutOfTurn", Table::Playing, nothing, [](Table& t) { return t.table().drop(t.waiter); } },
    { "DropAfterTheDraw", Table::Playing, draw, [](Table& t) { return t.table().drop(t.mover); } },
    { "SyncWithACardNotHeld", Table::Playing, nothing,
        [](Table& t) { return t.table().sync(t.mover, { { t.notHeld(t.mover) } }); } },
    { "ReadyDuringTheDeal", Table::Playing, nothing,
        [](Table& t) { return t.table().ready(t.mover); } },
    { "LeaveWithoutForce", Table::Playing, nothing,
        [](Table& t) { return t.table().leave(t.mover, false); } },
    { "StrangerMoves", Table::Playing, nothing, [](Table& t) { return t.table().grab(99, 2); } },
    { "FinishTwice", Table::Declaring, nothing,
        [](Table& t) {
            // Repeats the finish with the groups and the card the table has already accepted, so
            // being second is all that is wrong.
            const auto& seat = *t.harness.seatOf(t.mover);
            return t.table().finish(t.mover, seat.s_cards, t.table().state().deck.finishCard());
        } },
    { "FinishWhileOthersDeclare", Table::Declaring, nothing,
        [](Table& t) {
            const auto hand = t.hand(t.waiter);
            return t.table().finish(t.waiter, t.groups(without(hand, hand[0])), hand[0]);
        } },
    { "FinisherDeclares", Table::Declaring, nothing,
        [](Table& t) { return t.table().declare(t.mover, t.harness.seatOf(t.mover)->s_cards); } },
    { "DeclareMissingACard", Table::Declaring, nothing,
        [](Table& t) {
            const auto hand = t.hand(t.waiter);
            return t.table().declare(t.waiter, t.groups(without(hand, hand[0])));
        } },
    { "DeclareWithTheFinishCard", Table::Declaring, nothing,
        [](Table& t) {
            // His own 13 cards are complete; the extra one is the card the other player finished
            // with.
            auto hand = t.hand(t.waiter);
            hand.push_back(t.table().state().deck.finishCard());
            return t.table().declare(t.waiter, t.groups(hand));
        } },
    { "GrabWhileDeclaring", Table::Declaring, nothing,
        [](Table& t) { return t.table().grab(t.waiter, 2); } },
    { "DropWhileDeclaring", Table::Declaring, nothing,
        [](Table& t) { return t.table().drop(t.waiter); } },
};

INSTANTIATE_TEST_SUITE_P(TableEngine, TableEngineRefusal, ::testing::ValuesIn(kCases),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
