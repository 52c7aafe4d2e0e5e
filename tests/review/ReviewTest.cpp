/*
 * Tests reviewDeal, which compares each throw and the hand shown at the end with the best that was
 * possible. Random deals from fixed seeds are checked against the brute force or the rules engine,
 * and hand-made turns cover the open card and a damaged record. `shuffled` deals the cards and
 * `played` turns them into a record in which even turns, counted from 0, throw the best card and
 * odd ones a random card; the tests rely on that alternation.
 */
#include "review/DealReview.h"
#include "rules/BestArrangement.h"
#include "rules/RumAlgorithm.h"
#include "tests/review/BruteForceDiscard.h"
#include "tests/rules/Cards.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using Cards = std::vector<int>;

// A deal of two shuffled packs: the hand, the joker card turned up after it, then the stock.
struct Stock {
    Cards hand;
    int joker = 0;
    // Cards are drawn from the back.
    Cards rest;
};

Stock shuffled(std::mt19937& random)
{
    Cards deck;
    for (int pack = 0; pack < 2; ++pack)
        deck.insert(deck.end(), RumAlgorithm::CARDS.begin(), RumAlgorithm::CARDS.end());
    std::shuffle(deck.begin(), deck.end(), random);
    // Cards 0 to 12 are the hand, card 13 is the joker and the stock starts at card 14.
    return { Cards(deck.begin(), deck.begin() + 13), deck[13],
        Cards(deck.begin() + 14, deck.end()) };
}

// A player who draws from the closed deck and throws either the best card or a random one.
review::DealRecord played(std::mt19937& random, int turns)
{
    Stock stock = shuffled(random);
    review::DealRecord deal;
    deal.joker = stock.joker;
    deal.dealt = stock.hand;
    Cards hand = stock.hand;
    int open = stock.rest.back();
    stock.rest.pop_back();
    for (int turn = 0; turn < turns; ++turn) {
        review::TurnRecord record;
        // Copied before the draw, so it holds 13 cards; the review adds `drawn` to get the 14 the
        // player chose from.
        record.handBefore = hand;
        record.from = 2;
        record.openCard = open;
        record.drawn = stock.rest.back();
        stock.rest.pop_back();
        hand.push_back(record.drawn);
        // The index runs from 0 to 13 because the hand holds 14 cards here. A random pick can
        // still be the best card.
        record.discard = turn % 2 ? hand[std::uniform_int_distribution<std::size_t>(0, 13)(random)]
                                  : rules::bestDiscard(hand, deal.joker).card;
        // Removes one copy only, as two packs can put the same card in the hand twice.
        hand.erase(std::find(hand.begin(), hand.end(), record.discard));
        // There is no opponent, so the player's own throw is the open card of his next turn.
        open = record.discard;
        deal.turns.push_back(record);
    }
    return deal;
}

TEST(DealReview, NamesTheBestDiscardAsABruteForceOverTheFourteenCards)
{
    std::mt19937 random(2201);
    for (int round = 0; round < 4; ++round) {
        const review::DealRecord deal = played(random, 4);
        const review::DealReview review = review::reviewDeal(deal);
        ASSERT_EQ(review.turns.size(), deal.turns.size());
        for (const review::TurnReview& turn : review.turns) {
            Cards held = turn.turn.handBefore;
            held.push_back(turn.turn.drawn);
            SCOPED_TRACE(groupName(held) + " joker " + cardName(deal.joker));
            const brute::Discard expected = brute::bestDiscards(held, deal.joker);
            EXPECT_EQ(turn.bestPoints, expected.point);
            // Several discards can tie for the least points, so the review may name whichever of
            // them it likes.
            EXPECT_NE(std::find(expected.cards.begin(), expected.cards.end(), turn.bestDiscard),
                expected.cards.end());
            Cards kept = held;
            kept.erase(std::find(kept.begin(), kept.end(), turn.turn.discard));
            // The card actually thrown is scored by brute force too, so both sides of the
            // difference are checked independently.
            EXPECT_EQ(turn.points, brute::leastPoints(kept, deal.joker));
            EXPECT_EQ(turn.givenAway, turn.points - turn.bestPoints);
        }
    }
}

TEST(DealReview, ATurnOnTheBestDiscardShowsNoSlipAndTheSummaryAddsUp)
{
    std::mt19937 random(2202);
    const review::DealRecord deal = played(random, 12);
    const review::DealReview review = review::reviewDeal(deal);
    int onBest = 0;
    int givenAway = 0;
    int largest = 0;
    for (std::size_t i = 0; i < review.turns.size(); ++i) {
        const review::TurnReview& turn = review.turns[i];
        if (i % 2 == 0) {
            EXPECT_EQ(turn.turn.discard, turn.bestDiscard);
            EXPECT_EQ(turn.givenAway, 0);
        }
        EXPECT_GE(turn.givenAway, 0);
        // The comparison adds 1 for a turn that gave nothing away. A random throw that ties with
        // the best card counts as well, so the total can exceed the six even turns.
        onBest += turn.givenAway == 0;
        givenAway += turn.givenAway;
        largest = std::max(largest, turn.givenAway);
    }
    EXPECT_EQ(review.summary.turns, 12);
    EXPECT_EQ(review.summary.onBest, onBest);
    EXPECT_EQ(review.summary.givenAway, givenAway);
    EXPECT_EQ(review.summary.largestSlip, largest);
    // Guards the test itself: with no slip at all, the sums above would match trivially. It
    // depends on the seed and on the standard library, since std::shuffle and the distributions
    // may give other results elsewhere.
    EXPECT_GT(largest, 0) << "the random throws of this seed give points away";
    // largestSlipTurn counts from 1, the vector from 0.
    EXPECT_EQ(review.turns[static_cast<std::size_t>(review.summary.largestSlipTurn - 1)].givenAway,
        largest);
}

review::DealRecord dealOf(int joker, const review::TurnRecord& turn)
{
    review::DealRecord deal;
    deal.joker = joker;
    deal.dealt = turn.handBefore;
    deal.turns = { turn };
    return deal;
}

TEST(DealReview, TellsWhenTheOpenCardLeftWouldHaveServedBetter)
{
    // 5-6 of hearts wait for the 7 of hearts that lies open; the closed deck gives the K of spades.
    const int joker = c(0, 2);
    review::TurnRecord turn;
    turn.handBefore = { c(2, 5), c(2, 6), c(1, 3), c(1, 4), c(1, 5), c(3, 9), c(0, 9), c(1, 9),
        c(0, 10), c(0, J), c(0, Q), c(1, K), c(2, 8) };
    turn.from = 2;
    turn.openCard = c(2, 7);
    turn.drawn = c(3, K);
    // The king just drawn is thrown again, so the hand ends the turn as it began.
    turn.discard = c(3, K);
    const review::DealReview review = review::reviewDeal(dealOf(joker, turn));
    const review::TurnReview& seen = review.turns.front();
    EXPECT_TRUE(seen.openWasBetter);
    EXPECT_LT(seen.openPoints, seen.bestPoints);
    // The open card is valued as if it had been drawn instead: the 13 cards plus the 7 of hearts,
    // less the best discard from those 14.
    EXPECT_EQ(seen.openPoints,
        rules::bestDiscard(
            [&] {
                Cards h = turn.handBefore;
                h.push_back(turn.openCard);
                return h;
            }(),
            joker)
            .point);

    // Taken from the open pile, there is nothing to compare it with.
    turn.from = 1;
    turn.drawn = turn.openCard;
    // The throw changes along with the draw. The king of spades is no longer among the 14 cards,
    // and reviewDeal throws on a discard that was not held.
    turn.discard = c(1, K);
    EXPECT_FALSE(review::reviewDeal(dealOf(joker, turn)).turns[0].openWasBetter);
}

TEST(DealReview, RefusesATurnWhoseThrowWasNotInTheHand)
{
    review::TurnRecord turn;
    turn.handBefore = { c(2, 5), c(2, 6), c(1, 3), c(1, 4), c(1, 5), c(3, 9), c(0, 9), c(1, 9),
        c(0, 10), c(0, J), c(0, Q), c(1, K), c(2, 8) };
    turn.from = 2;
    turn.drawn = c(3, K);
    turn.discard = c(3, 3); // a damaged record: he never held it
    EXPECT_THROW(review::reviewDeal(dealOf(c(0, 2), turn)), std::invalid_argument);
}

TEST(DealReview, TheShownHandCountsAsTheEngineCountsItAgainstItsBest)
{
    std::mt19937 random(2203);
    RumAlgorithm rum;
    for (int round = 0; round < 50; ++round) {
        Stock stock = shuffled(random);
        // sortCards is given a copy, so stock.hand stays as dealt for the comparison with
        // rules::best below.
        Cards sorting = stock.hand;
        review::DealRecord deal;
        deal.joker = stock.joker;
        deal.dealt = stock.hand;
        deal.ending = review::Ending::Declared;
        deal.shown = rum.sortCards(sorting, stock.joker);
        const review::DealReview review = review::reviewDeal(deal);
        ASSERT_TRUE(review.hand.shown);
        EXPECT_EQ(review.hand.declaredPoints, rum.analyzeCards(deal.shown, stock.joker).point);
        EXPECT_EQ(review.hand.bestPoints, rules::best(stock.hand, stock.joker).point);
        // The layout offered as best is scored again, so it has to be worth the points claimed for
        // it.
        EXPECT_EQ(rum.analyzeCards(review.hand.best, stock.joker).point, review.hand.bestPoints);
        EXPECT_EQ(review.hand.givenAway, review.hand.declaredPoints - review.hand.bestPoints);
        // The deal has no turns, so the whole total comes from the hand shown.
        EXPECT_EQ(review.summary.givenAway, review.hand.givenAway);
    }
    // A dropped hand shows nothing to compare.
    review::DealRecord dropped;
    dropped.joker = c(0, 2);
    EXPECT_FALSE(review::reviewDeal(dropped).hand.shown);
}

} // namespace
