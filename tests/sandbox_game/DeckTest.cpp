/*
 * Checks the deck by accounting for its cards: whatever is dealt, drawn, thrown or gathered must
 * add up to the full set again. A card is its suit times 16 plus its rank, with 0x4F for the
 * printed joker. Most tests drive TableDeck directly with a seeded TableRandom, so each run
 * repeats the same order; the last one plays a whole table through the harness and watches its
 * messages.
 */
#include "TableHarness.h"
#include "sandbox/game/TableDeck.h"
#include "sandbox/game/TableRandom.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

// The values are copies per card and the map's size is the number of different cards, so it serves
// both the pack check and the toss check.
std::map<int, int> counts(const std::vector<int>& cards)
{
    std::map<int, int> n;
    for (const int card : cards)
        ++n[card];
    return n;
}

TEST(TableEngineDeck, PacksHoldFiftyTwoCardsAndOnePrintedJokerEach)
{
    for (const int packs : { 1, 2 }) {
        const auto cards = TableDeck::fullSet(packs);
        EXPECT_EQ(cards.size(), 53u * packs);
        const auto n = counts(cards);
        EXPECT_EQ(n.size(), 53u);
        for (const auto& [card, count] : n) {
            EXPECT_EQ(count, packs) << card;
            // Four suits below 0x40 with ranks 2 to 14 give 4 * 13 = 52 values, and 0x4F makes the
            // 53 expected above.
            EXPECT_TRUE(card == 0x4F || ((card & 0x0F) >= 2 && (card & 0x0F) <= 14 && card < 0x40));
        }
    }
}

TEST(TableEngineDeck, DealGivesThirteenEachAJokerAndAnOpenCard)
{
    TableRandom random(3);
    TableDeck deck(2);
    const auto hands = deck.deal(6, random);
    ASSERT_EQ(hands.size(), 6u);
    // Closed cards, hands, open card and joker card are pooled and sorted; the comparison
    // therefore also needs fullSet to return ascending order.
    std::vector<int> all = deck.closed();
    for (const auto& hand : hands) {
        EXPECT_EQ(hand.size(), 13u);
        all.insert(all.end(), hand.begin(), hand.end());
    }
    EXPECT_EQ(deck.open().size(), 1u);
    EXPECT_EQ(deck.joker(), deck.jokerCard());
    all.push_back(deck.open()[0]);
    all.push_back(deck.jokerCard());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, TableDeck::fullSet(2));
    // Six hands take 78 cards, the open card and the joker one each: 106 - 78 - 2 = 26.
    EXPECT_EQ(deck.closed().size(), 106u - 78 - 2);
    EXPECT_THROW(deck.deal(6, random), std::logic_error); // not gathered
    deck.gather();
    EXPECT_EQ(deck.closed(), TableDeck::fullSet(2));
    EXPECT_EQ(deck.joker(), 0);
}

TEST(TableEngineDeck, AnExhaustedClosedDeckIsRebuiltUnderTheOpenTop)
{
    TableRandom random(9);
    TableDeck deck(1);
    deck.deal(2, random);
    bool rebuilt = false;
    std::vector<int> drawn;
    while (!deck.closed().empty())
        drawn.push_back(deck.drawClosed(random, &rebuilt));
    // The thrown cards are what a rebuild can use: two hands from one pack leave 53 - 26 - 2 = 25
    // to draw, so the open pile grows to 26.
    for (const int card : drawn)
        deck.discard(card);
    const int top = deck.openTop();
    const std::size_t open = deck.open().size();
    const int card = deck.drawClosed(random, &rebuilt);
    EXPECT_TRUE(rebuilt);
    EXPECT_NE(card, 0);
    EXPECT_EQ(deck.open(), std::vector<int> { top });
    // Of those 26 the top stays open and one is drawn at once, which leaves 24.
    EXPECT_EQ(deck.closed().size(), open - 2);

    // With only the top card left there is nothing to rebuild from.
    while (!deck.closed().empty())
        deck.drawClosed(random, &rebuilt);
    EXPECT_FALSE(deck.canDrawClosed());
    EXPECT_EQ(deck.drawClosed(random, &rebuilt), 0);
    // The rebuild above set the flag, so this passes only if draws without a rebuild clear it.
    EXPECT_FALSE(rebuilt);
    EXPECT_EQ(deck.open(), std::vector<int> { top });
}

TEST(TableEngineDeck, TossCardsAreDistinctNaturalCards)
{
    TableRandom random(1);
    const auto cards = TableDeck::toss(6, random);
    EXPECT_EQ(counts(cards).size(), 6u);
    for (const int card : cards)
        EXPECT_NE(card, 0x4F);
}

TEST(TableEngineDeck, ASeedGivesTheSameShuffleEverywhere)
{
    TableRandom a(42), b(42), c(43);
    std::vector<int> x = TableDeck::fullSet(1), y = x, z = x;
    a.shuffle(x);
    b.shuffle(y);
    c.shuffle(z);
    EXPECT_EQ(x, y);
    EXPECT_NE(x, z);
    EXPECT_NE(x, TableDeck::fullSet(1));
    // Pinned: a change of the generator would silently change every seeded game.
    TableRandom pinned(1);
    EXPECT_EQ(pinned.next(), 0x910A2DEC89025CC1ull);
    for (int i = 0; i < 1000; ++i) {
        // Both ranges are half open: below(7) gives 0 to 6, and between may return 1.5 but not 4.
        const int n = a.below(7);
        EXPECT_TRUE(n >= 0 && n < 7);
        const double t = a.between(1.5, 4);
        EXPECT_TRUE(t >= 1.5 && t < 4);
    }
}

// Two players who never move: the table draws from the closed deck and throws the card for
// them turn after turn, so the deck runs out and is rebuilt, several times, without a card
// lost (the harness checks every message).
TEST(TableEngineDeck, LongDealsRebuildTheDeckAndKeepEveryCard)
{
    TableSettings settings = TableHarness::quick();
    settings.fillWithBots = false;
    // Each turn here ends in a timeout, so the limit must be high enough to keep both players
    // seated through three rebuilds.
    settings.maxTimeouts = 1000;
    settings.turnSeconds = 1;
    TableHarness harness(TableHarness::points(2), settings);
    harness.addHuman(1, 100000, ScriptedPlayer::Passive);
    harness.addHuman(2, 100000, ScriptedPlayer::Passive);
    int rebuilds = 0;
    ASSERT_TRUE(harness.runUntil(
        [&] {
            // The outbox keeps earlier messages and is scanned from the start at each check, so
            // the count restarts to avoid adding them twice.
            rebuilds = 0;
            // A rebuild is recognised by its modify: c_num together with exactly one other
            // property. Reading one player's messages counts a modify sent to both once.
            for (const HubMessage& m : harness.outbox.to(1))
                rebuilds += m.kind == HubMessage::Modify && m.arguments[1].contains("c_num")
                    && m.arguments[1].size() == 2;
            return rebuilds >= 3;
        },
        2000))
        << harness.faultText();
    EXPECT_EQ(harness.faultText(), "");
    EXPECT_EQ(harness.table->state().room.state, TableRoom::Playing);
}

} // namespace
