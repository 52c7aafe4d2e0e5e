#include "sandbox/game/BotBrain.h"

#include "sandbox/game/HandCheck.h"
#include "sandbox/game/TableRandom.h"

#include <algorithm>
#include <set>

namespace {

constexpr int CHEAP_DROP_TURNS = 2; // the drop costs its least up to this turn
constexpr int HOPELESS_PAIRS = 2; // fewer near pairs than this and no wild card: hopeless

} // namespace

BotBrain::BotBrain(TableRandom& random)
{
    _rules.setRandomSource([&random] { return random.below(100); });
}

BotBrain::Arrangement BotBrain::arrange(const CardList& hand, int joker)
{
    CardList cards = hand;
    Arrangement result;
    result.groups = _rules.smartSort(cards, joker);
    const AnalyzeResult analysis = _rules.analyzeCards(result.groups, joker);
    result.points = analysis.point;
    result.pure = !analysis.pure.empty();
    return result;
}

bool BotBrain::takesOpen(const CardList& hand, int top, int joker)
{
    if (top == 0)
        return false;
    if (_rules.isWildCard(top, joker))
        return true;
    const int now = arrange(hand, joker).points;
    CardList with = hand;
    with.push_back(top);
    std::set<int> tried;
    for (const int card : hand) {
        if (card == top || !tried.insert(card).second)
            continue;
        CardList rest = with;
        HandCheck::removeCard(rest, card);
        if (arrange(rest, joker).points < now)
            return true;
    }
    return false;
}

BotBrain::Discard BotBrain::chooseDiscard(const CardList& hand, int joker)
{
    Discard best;
    bool found = false;
    std::set<int> tried;
    for (const int card : hand) {
        if (!tried.insert(card).second)
            continue;
        CardList rest = hand;
        HandCheck::removeCard(rest, card);
        Arrangement kept = arrange(rest, joker);
        const bool better = !found || kept.points < best.rest.points
            || (kept.points == best.rest.points
                && faceValue(card, joker) > faceValue(best.card, joker));
        if (better) {
            best = { card, std::move(kept) };
            found = true;
        }
    }
    return best;
}

bool BotBrain::dropsHand(const CardList& hand, int joker, int turn)
{
    if (turn > CHEAP_DROP_TURNS || arrange(hand, joker).pure)
        return false;
    if (std::any_of(
            hand.begin(), hand.end(), [&](int card) { return _rules.isWildCard(card, joker); }))
        return false;
    CardList sorted = hand;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    int pairs = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        for (std::size_t j = i + 1; j < sorted.size(); ++j) {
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
