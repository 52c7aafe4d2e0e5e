/*
 * Checks a hand, builds its candidate melds and lets one BestSearch find the least points. For a
 * full arrangement the melds found then pass through three steps: spare wild cards join them, each
 * meld is put in laying order, and the cards still outside are grouped by suit. For a discard the
 * same search is asked once per distinct card, with one copy of that card removed, and the results
 * are ranked.
 */
#include "rules/BestArrangement.h"

#include "rules/BestSearch.h"
#include "rules/MeldCandidates.h"
#include "rules/MeldCheck.h"
#include "rules/MeldOrder.h"
#include "rules/RumAlgorithm.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace rules {

namespace {

bool isCard(int code)
{
    return std::find(RumAlgorithm::CARDS.begin(), RumAlgorithm::CARDS.end(), code)
        != RumAlgorithm::CARDS.end();
}

void checkInput(const std::vector<int>& hand, int joker)
{
    // The limit also bounds the search's memo: 14 different cards, one copy each, make 2^14 =
    // 16384 states.
    if (hand.size() > static_cast<std::size_t>(MeldCandidates::MAX_CARDS))
        throw std::invalid_argument("a hand holds at most "
            + std::to_string(MeldCandidates::MAX_CARDS) + " cards, not "
            + std::to_string(hand.size()));
    for (const int card : hand) {
        if (!isCard(card))
            throw std::invalid_argument("not a card code: " + std::to_string(card));
    }
    if (joker != 0 && !isCard(joker))
        throw std::invalid_argument("not a joker card code: " + std::to_string(joker));
}

// The cards outside melds by suit (printed jokers last), each group ascending.
void appendBySuit(const std::vector<int>& cards, std::vector<std::vector<int>>& groups)
{
    std::array<std::vector<int>, 5> suits;
    // The suit is the high digit, so 0x4F gives 4, the last group; min() keeps the index inside
    // the array. The cards arrive sorted, which is what makes each group ascending.
    for (const int card : cards)
        suits[static_cast<std::size_t>(std::min((card & 0xF0) >> 4, 4))].push_back(card);
    for (auto& suit : suits) {
        if (!suit.empty())
            groups.push_back(std::move(suit));
    }
}

// A spare wild card joins a sequence, else a set, that stays one; the pure sequences keep none.
bool joinMeld(std::vector<std::vector<int>>& melds, int wild, int joker)
{
    const auto code = [joker](const std::vector<int>& group) {
        return MeldCheck::validCode(group.data(), group.size(), joker);
    };
    // Sequences are tried before sets, and code 1 is not in the list, so a pure sequence is left
    // as it is.
    for (const int kind : { 2, 3 }) {
        for (auto& meld : melds) {
            if (meld.size() >= MeldCheck::MAX_RUN || code(meld) != kind)
                continue;
            meld.push_back(wild);
            // The wild card stays only if the longer group still has the same code; otherwise it
            // is taken off before the next meld is tried.
            if (code(meld) == kind)
                return true;
            meld.pop_back();
        }
    }
    return false;
}

// Spare wild cards count nothing wherever they lie: in a meld the hand reads nearer a finish.
void placeSpareWilds(std::vector<std::vector<int>>& melds, std::vector<int>& leftOver, int joker)
{
    std::vector<int> rest;
    for (const int card : leftOver) {
        // Cards that find no meld keep their order, which appendBySuit relies on.
        if (!MeldCheck::isWild(card, joker) || !joinMeld(melds, card, joker))
            rest.push_back(card);
    }
    leftOver = std::move(rest);
}

} // namespace

BestArrangement best(const std::vector<int>& hand, int joker)
{
    checkInput(hand, joker);
    const MeldCandidates candidates(hand, joker);
    BestSearch search(candidates);
    BestSearch::Outcome outcome = search.solve(candidates.counts(), true);
    BestArrangement result;
    result.point = outcome.point;
    // This comes before meldOrder because joinMeld puts the wild card at the end of the group,
    // wherever it belongs in the run.
    placeSpareWilds(outcome.melds, outcome.leftOver, joker);
    for (auto& meld : outcome.melds)
        result.groups.push_back(meldOrder(std::move(meld), joker));
    appendBySuit(outcome.leftOver, result.groups);
    return result;
}

BestDiscard bestDiscard(const std::vector<int>& hand14, int joker)
{
    checkInput(hand14, joker);
    if (hand14.empty())
        throw std::invalid_argument("an empty hand has no card to discard");
    const MeldCandidates candidates(hand14, joker);
    BestSearch search(candidates);
    // Every discard leaves a state of the same search, so the memo serves them all.
    std::vector<int> counts = candidates.counts();
    BestDiscard chosen;
    int chosenUncapped = 0;
    bool found = false;
    // Copies of a card share one index, so a pair is tried once. The count is put back after each
    // trial, so that the next one starts from the full hand.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const int card = candidates.codes()[i];
        --counts[i];
        const BestSearch::Outcome rest = search.solve(counts, false);
        ++counts[i];
        // Arrays compare place by place. Two discards that leave 91 and 95 both have 80 points,
        // and the second place prefers 91. Worth and code are negated so that the larger value
        // wins.
        const auto rank = [joker](int code, int point, int uncapped) {
            const bool wild = MeldCheck::isWild(code, joker);
            // Smaller is better in every place.
            return std::array<int, 5> { point, uncapped, wild ? 1 : 0,
                -MeldCheck::cardPoints(code, joker), -code };
        };
        // The first discard is taken without a comparison, as the initial card 0 is only a
        // placeholder.
        if (!found
            || rank(card, rest.point, rest.uncapped)
                < rank(chosen.card, chosen.point, chosenUncapped)) {
            chosen = { card, rest.point };
            chosenUncapped = rest.uncapped;
            found = true;
        }
    }
    return chosen;
}

} // namespace rules
