// The rules engine on arbitrary card lists (any codes, repeated, any number of groups): the
// analysis keeps its bounds, nothing breaks on codes that are no card, and on real cards the
// arrangements only ever move the cards they were given.
#include "fuzz/FuzzSupport.h"
#include "rules/RumAlgorithm.h"

#include <algorithm>

namespace {

using Cards = RumAlgorithm::CardList;
using Packs = RumAlgorithm::PackList;

Cards sorted(Cards cards)
{
    std::sort(cards.begin(), cards.end());
    return cards;
}

Cards flat(const Packs& packs)
{
    Cards out;
    for (const auto& pack : packs)
        out.insert(out.end(), pack.begin(), pack.end());
    return out;
}

// The analysis keeps one pack per group, its bounds, and the validity codes of single groups.
void checkAnalysis(const RumAlgorithm& rules, const Packs& groups, int joker)
{
    const AnalyzeResult analysis = rules.analyzeCards(groups, joker);
    fuzz::check(analysis.packs.size() == groups.size(), "analysis lost a group");
    fuzz::check(analysis.point >= 0 && analysis.point <= 80, "points out of 0-80",
        std::to_string(analysis.point));
    for (std::size_t i = 0; i < groups.size(); ++i) {
        fuzz::check(
            std::ranges::equal(analysis.packs[i].cards, groups[i]), "analysis changed a group");
        const int code = rules.getValidCode(groups[i], joker);
        fuzz::check(code >= 0 && code <= 4, "validity code out of 0-4");
        fuzz::check(code == analysis.packs[i].code, "analysis and validity code disagree");
    }
}

} // namespace

// Input: the joker byte, then card codes; the byte 0xFF ends a group.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const int joker = input.byte();
    Packs groups(1);
    for (const char ch : input.rest()) {
        const int code = static_cast<std::uint8_t>(ch);
        if (code == 0xFF)
            groups.emplace_back();
        else
            groups.back().push_back(code);
    }
    if (flat(groups).size() > 64)
        return 0; // far beyond a hand; the arrangement search is not meant for it

    RumAlgorithm rules;
    rules.seedRandom(1);
    checkAnalysis(rules, groups, joker);
    // Codes that are no card at all (rank 0, 1 or 15, unknown suits) must not break anything.
    Cards raw = flat(groups);
    (void)rules.getCardsValueSum(raw, joker);
    (void)rules.sortCards(raw, joker);
    (void)rules.smartSort(raw, joker);

    // On real cards (of any number of packs) the arrangements keep exactly the hand.
    Packs real = groups;
    for (auto& group : real)
        for (int& card : group)
            card = RumAlgorithm::CARDS[static_cast<std::size_t>(card) % RumAlgorithm::CARDS.size()];
    checkAnalysis(rules, real, joker);
    const Cards hand = flat(real);
    Cards toSort = hand;
    const Packs simple = rules.sortCards(toSort, joker);
    fuzz::check(sorted(flat(simple)) == sorted(hand), "sortCards changed the cards");
    Cards toArrange = hand;
    const Packs smart = rules.smartSort(toArrange, joker);
    fuzz::check(sorted(flat(smart)) == sorted(hand), "smartSort changed the cards");
    // A synced arrangement restored onto the same hand keeps exactly that hand.
    const Packs restored = rules.restoreSyncCards(hand, real);
    fuzz::check(sorted(flat(restored)) == sorted(hand), "restoreSyncCards changed the cards");
    return 0;
}
