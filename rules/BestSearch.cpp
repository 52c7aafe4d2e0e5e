/*
 * Finds the least points by recursion over the cards left, held in two forms that must agree: the
 * counts in _left, and a single number, the key, that indexes the memos. leftOutside minimises
 * points outside melds and mostMelded maximises natural cards inside them; both restore _left
 * before they return. solve compares the possible forms of an arrangement, and collect then walks
 * the memoised answers again to recover the actual melds. The memos last as long as the object, so
 * later calls with other counts reuse them.
 */
#include "rules/BestSearch.h"

#include <algorithm>

namespace rules {

namespace {

constexpr int POINT_CAP = 80;
constexpr int NEEDS = 6; // pure sequences still needed (0-1) * 3 + sequences (0-2)
constexpr int START = 1 * 3 + 2; // a pure sequence and a second sequence
constexpr int ONE_PURE = 1 * 3 + 1; // a pure sequence, which is a sequence itself

} // namespace

// Only a reference to the candidates is kept, so they must outlive the search.
BestSearch::BestSearch(const MeldCandidates& candidates)
    : _candidates(candidates)
{
    const auto& counts = candidates.counts();
    std::uint32_t states = 1;
    for (const int count : counts) {
        // Each stride is the product of (count + 1) over the codes before it. Counts 2, 1, 1 give
        // strides 1, 3, 6 and 12 states; one copy left of each of the first two codes is key 1 + 3
        // = 4.
        _stride.push_back(states);
        states *= static_cast<std::uint32_t>(count + 1);
    }
    _memo.assign(static_cast<std::size_t>(states) * NEEDS, -1);
    // Unknown is -2 here because -1 is a real answer: the need cannot be met.
    _meldedMemo.assign(static_cast<std::size_t>(states) * NEEDS, -2);
    _left.assign(counts.size(), 0);
}

BestSearch::Outcome BestSearch::solve(const std::vector<int>& counts, bool arrange)
{
    const auto& points = _candidates.points();
    _left = counts;
    std::uint32_t key = 0;
    int total = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        key += static_cast<std::uint32_t>(counts[i]) * _stride[i];
        total += counts[i] * points[i];
    }
    // This leaves _left as it was, so richestPure still sees the whole hand.
    const int melded = leftOutside(key, START);
    const MeldCandidates::Meld* run = richestPure();
    const int onePure = run ? total - run->points : NONE;

    // On equal points the arrangement with more melds is shown.
    enum { Melds, OnePure, Nothing } form = Nothing;
    int uncapped = total;
    // A form the hand cannot make is NONE, which loses to any real total. With total 95 and a
    // richest run of 27, OnePure gives 68; Melds wins if it also leaves 68 or less.
    if (melded <= onePure && melded <= total) {
        form = Melds;
        uncapped = melded;
    } else if (onePure <= total) {
        form = OnePure;
        uncapped = onePure;
    }
    Outcome outcome;
    outcome.uncapped = uncapped;
    outcome.point = std::min(POINT_CAP, uncapped);
    if (!arrange)
        return outcome;

    if (outcome.point == POINT_CAP) {
        // Every grouping counts the cap: the one nearest to a finish.
        int need = START;
        // The need is relaxed from 5 to 4 to 0. The loop ends at 0 at the latest, since leaving
        // every card out meets that need.
        while (mostMelded(key, need) < 0)
            need = need == START ? ONE_PURE : 0;
        collect(MostMelded, key, need, outcome);
    } else if (form == Melds) {
        collect(LeastPoints, key, START, outcome);
    } else {
        // The cards outside the richest pure run (or all of them) count wherever they lie:
        // they go into melds where they can.
        if (form == OnePure) {
            outcome.melds.push_back(_candidates.cards(*run));
            // The counts and the key must lose the run together, or the memo would be read for
            // another state.
            take(*run, -1);
            key = without(key, *run);
        }
        collect(MostMelded, key, 0, outcome);
    }
    // collect has already moved the unmelded natural cards to leftOver, so only unused wild cards
    // are still counted. Adding them at the end makes the sort necessary.
    for (std::size_t i = 0; i < _left.size(); ++i)
        outcome.leftOver.insert(outcome.leftOver.end(), _left[i], _candidates.codes()[i]);
    std::sort(outcome.leftOver.begin(), outcome.leftOver.end());
    return outcome;
}

int BestSearch::leftOutside(std::uint32_t key, int need)
{
    // The memo never changes size, so the reference outlives the recursion.
    std::int16_t& known = _memo[static_cast<std::size_t>(key) * NEEDS + need];
    if (known >= 0)
        return known;
    const int first = firstNatural();
    int best = NONE;
    if (first < 0) {
        best = need == 0 ? 0 : NONE; // wild cards left over count nothing
    } else {
        for (const auto& meld : _candidates.startingAt(first)) {
            if (!fits(meld))
                continue;
            const std::uint32_t next = without(key, meld);
            take(meld, -1);
            best = std::min(best, leftOutside(next, after(need, meld.code)));
            take(meld, +1);
            // Nothing beats 0, so the other melds and the choice of leaving the card out are
            // skipped.
            if (best == 0)
                break;
        }
        if (best > 0) {
            --_left[first];
            const int rest = leftOutside(key - _stride[first], need);
            ++_left[first];
            best = std::min(best, _candidates.points()[first] + rest);
        }
    }
    // A card's points added to NONE exceed it, as in 10 + 30000. Cutting back to NONE keeps one
    // value for impossible and fits 16 bits.
    known = static_cast<std::int16_t>(std::min(best, NONE));
    return known;
}

void BestSearch::collect(Aim aim, std::uint32_t key, int need, Outcome& outcome)
{
    std::vector<std::pair<int, std::vector<int>>> found; // code, cards
    while (true) {
        const int first = firstNatural();
        if (first < 0)
            break;
        // Take the first meld at the lowest card that keeps the optimum, else leave the card.
        const int target = aim == LeastPoints ? leftOutside(key, need) : mostMelded(key, need);
        const MeldCandidates::Meld* chosen = nullptr;
        std::uint32_t next = key;
        for (const auto& meld : _candidates.startingAt(first)) {
            if (!fits(meld))
                continue;
            next = without(key, meld);
            take(meld, -1);
            const int rest = aim == LeastPoints ? leftOutside(next, after(need, meld.code))
                                                : mostMelded(next, after(need, meld.code));
            take(meld, +1);
            // A meld adds no points outside, so the rest must equal the target itself. For
            // MostMelded its natural cards count too: with target 9, a meld of 3 needs a rest of
            // 6.
            const bool keeps = aim == LeastPoints ? rest == target
                                                  : rest >= 0 && naturalsIn(meld) + rest == target;
            if (keeps) {
                chosen = &meld;
                break;
            }
        }
        if (chosen) {
            found.emplace_back(chosen->code, _candidates.cards(*chosen));
            take(*chosen, -1);
            need = after(need, chosen->code);
            key = next;
        } else {
            // No meld keeps the optimum, so the optimum must be the one that leaves this copy out.
            --_left[first];
            outcome.leftOver.push_back(_candidates.codes()[first]);
            key -= _stride[first];
        }
    }
    // Codes 1, 2, 3 put pure sequences first, then sequences, then sets; a stable sort keeps the
    // order found within each kind.
    std::stable_sort(
        found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& meld : found)
        outcome.melds.push_back(std::move(meld.second));
}

std::uint32_t BestSearch::without(std::uint32_t key, const MeldCandidates::Meld& meld) const
{
    for (const auto& part : meld.parts)
        key -= part.count * _stride[part.index];
    return key;
}

// Natural cards have the indexes below naturals(), so a run of two naturals and a wild card counts
// 2.
int BestSearch::naturalsIn(const MeldCandidates::Meld& meld) const
{
    int cards = 0;
    for (const auto& part : meld.parts)
        cards += part.index < _candidates.naturals() ? part.count : 0;
    return cards;
}

int BestSearch::mostMelded(std::uint32_t key, int need)
{
    std::int8_t& known = _meldedMemo[static_cast<std::size_t>(key) * NEEDS + need];
    if (known > -2)
        return known;
    const int first = firstNatural();
    int most = -1;
    if (first < 0) {
        most = need == 0 ? 0 : -1;
    } else {
        for (const auto& meld : _candidates.startingAt(first)) {
            if (!fits(meld))
                continue;
            const std::uint32_t next = without(key, meld);
            take(meld, -1);
            const int rest = mostMelded(next, after(need, meld.code));
            take(meld, +1);
            // Without this test an impossible rest of -1 plus 3 naturals would pass for a valid 2.
            if (rest >= 0)
                most = std::max(most, naturalsIn(meld) + rest);
        }
        --_left[first];
        most = std::max(most, mostMelded(key - _stride[first], need));
        ++_left[first];
    }
    known = static_cast<std::int8_t>(most);
    return most;
}

int BestSearch::firstNatural() const
{
    for (int i = 0; i < _candidates.naturals(); ++i) {
        if (_left[static_cast<std::size_t>(i)] > 0)
            return i;
    }
    return -1;
}

// Must hold before take(meld, -1); otherwise a count would go negative and the key would point to
// a wrong state.
bool BestSearch::fits(const MeldCandidates::Meld& meld) const
{
    return std::all_of(meld.parts.begin(), meld.parts.end(),
        [this](const MeldCandidates::Part& part) { return _left[part.index] >= part.count; });
}

void BestSearch::take(const MeldCandidates::Meld& meld, int sign)
{
    for (const auto& part : meld.parts)
        _left[part.index] += sign * part.count;
}

// The need left once a meld of this code is laid. A pure sequence also counts as a sequence, so 5
// becomes 1; a set changes nothing.
int BestSearch::after(int need, int code)
{
    const int pure = need / 3;
    const int sequences = need % 3;
    switch (code) {
    case 1:
        return std::max(sequences - 1, 0);
    case 2:
        // The sequences needed do not fall below the pure ones: from 5 an impure sequence leads to
        // 4, and a further one stays at 4, because the pure sequence is still missing.
        return pure * 3 + std::max(sequences - 1, pure);
    default:
        return need;
    }
}

// Looks only at what _left holds now and returns null when no pure run fits. On equal points the
// first one found stays, which keeps the result deterministic.
const MeldCandidates::Meld* BestSearch::richestPure() const
{
    const MeldCandidates::Meld* richest = nullptr;
    for (int i = 0; i < _candidates.naturals(); ++i) {
        for (const auto& meld : _candidates.startingAt(i)) {
            if (meld.code == 1 && fits(meld) && (!richest || meld.points > richest->points))
                richest = &meld;
        }
    }
    return richest;
}

} // namespace rules
