/*
 * Decides a bot's moves by arranging the cards it would keep and comparing the points left over.
 * The caller gets a Sorting from sortingForMove() and passes it to takesOpen(), chooseDiscard() or
 * dropsHand(), which score hands through arrange(). Best asks the exact solver for whole answers
 * where it can, while Smart tries the discards one by one. Nothing about a hand is remembered
 * between calls.
 */
#include "sandbox/game/BotBrain.h"

#include "rules/BestArrangement.h"
#include "sandbox/game/HandCheck.h"
#include "sandbox/game/TableRandom.h"

#include <algorithm>
#include <set>

namespace {

constexpr int CHEAP_DROP_TURNS = 2; // the drop costs its least up to this turn
constexpr int HOPELESS_PAIRS = 2; // fewer near pairs than this and no wild card: hopeless

} // namespace

BotBrain::BotBrain(TableRandom& random, int skill)
    : _random(random)
    , _skill(std::clamp(skill, 0, 100))
{
    // The generator is held by reference and must outlive this object.
    _rules.setRandomSource([&random] { return random.below(100); });
}

BotBrain::Sorting BotBrain::sortingForMove()
{
    if (_skill == 0 || _skill == 100)
        return _skill == 100 ? Sorting::Best : Sorting::Smart;
    // With a skill of 30, draws 0 to 29 choose Best.
    return _random.below(100) < _skill ? Sorting::Best : Sorting::Smart;
}

BotBrain::Arrangement BotBrain::arrange(const CardList& hand, int joker, Sorting sorting)
{
    Arrangement result;
    if (sorting == Sorting::Best) {
        result.groups = rules::best(hand, joker).groups;
    } else {
        CardList cards = hand;
        result.groups = _rules.smartSort(cards, joker);
    }
    // Both sortings are scored by the same analysis, so their points can be compared.
    const AnalyzeResult analysis = _rules.analyzeCards(result.groups, joker);
    result.points = analysis.point;
    result.pure = !analysis.pure.empty();
    return result;
}

bool BotBrain::takesOpen(const CardList& hand, int top, int joker, Sorting sorting)
{
    if (top == 0)
        return false;
    if (_rules.isWildCard(top, joker))
        return true;
    const int now = arrange(hand, joker, sorting).points;
    CardList with = hand;
    with.push_back(top);
    if (sorting == Sorting::Best) {
        // Discarding the open card again leaves the hand as it is, so the best discard is
        // below `now` only when keeping the card pays.
        return rules::bestDiscard(with, joker).point < now;
    }
    std::set<int> tried;
    for (const int card : hand) {
        // An equal card code leaves an equal hand, so a second copy need not be tried. Throwing a
        // twin of the open card would only restore the old hand.
        if (card == top || !tried.insert(card).second)
            continue;
        CardList rest = with;
        HandCheck::removeCard(rest, card);
        if (arrange(rest, joker, sorting).points < now)
            return true;
    }
    return false;
}

BotBrain::Discard BotBrain::chooseDiscard(
    const CardList& hand, int joker, Sorting sorting, int kept)
{
    if (sorting == Sorting::Smart)
        return chooseDiscardByTrying(hand, joker, sorting, kept);
    const rules::BestDiscard best = rules::bestDiscard(hand, joker);
    // The solver knows nothing of `kept`, so when it picks that very card the others are tried one
    // by one.
    if (kept != 0 && best.card == kept)
        return chooseDiscardByTrying(hand, joker, sorting, kept);
    CardList rest = hand;
    HandCheck::removeCard(rest, best.card);
    return { best.card, arrange(rest, joker, sorting) };
}

BotBrain::Discard BotBrain::chooseDiscardByTrying(
    const CardList& hand, int joker, Sorting sorting, int kept)
{
    Discard best;
    bool found = false;
    std::set<int> tried;
    for (const int card : hand) {
        if (card == kept || !tried.insert(card).second)
            continue;
        CardList rest = hand;
        HandCheck::removeCard(rest, card);
        Arrangement left = arrange(rest, joker, sorting);
        // `found` lets the first candidate in even at 80 points, which would not beat the default
        // of 80. On equal points and equal face value the earlier card stays.
        const bool better = !found || left.points < best.rest.points
            || (left.points == best.rest.points
                && faceValue(card, joker) > faceValue(best.card, joker));
        if (better) {
            best = { card, std::move(left) };
            found = true;
        }
    }
    return best;
}

bool BotBrain::dropsHand(const CardList& hand, int joker, int turn, Sorting sorting)
{
    if (turn > CHEAP_DROP_TURNS || arrange(hand, joker, sorting).pure)
        return false;
    if (std::any_of(
            hand.begin(), hand.end(), [&](int card) { return _rules.isWildCard(card, joker); }))
        return false;
    CardList sorted = hand;
    std::sort(sorted.begin(), sorted.end());
    // Duplicates go first, or two copies of one card would count as a near pair with gap 0.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    int pairs = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        for (std::size_t j = i + 1; j < sorted.size(); ++j) {
            // The high four bits are the suit and the rest orders the ranks. Codes 0x15, 0x17 and
            // 0x19 have gaps 2, 2 and 4, so two pairs count and the hand is played.
            const int gap = sorted[j] - sorted[i];
            const bool sameSuit = (sorted[i] & 0xF0) == (sorted[j] & 0xF0);
            if (sameSuit && gap <= 2)
                ++pairs;
        }
    }
    return pairs < HOPELESS_PAIRS;
}

int BotBrain::faceValue(int card, int joker) const
{
    // Wild cards rank below every natural card: they are the last to go.
    if (_rules.isWildCard(card, joker))
        return -1;
    return _rules.getCardsValueSum({ card }, joker);
}
