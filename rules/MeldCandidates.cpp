#include "rules/MeldCandidates.h"

#include "rules/MeldCheck.h"

#include <algorithm>
#include <bit>

namespace rules {

namespace {

constexpr int SUITS = 4;
constexpr int ACE = 14;
constexpr int MAX_SEQUENCE = 13;

int rankOf(int card)
{
    return card & 0x0F;
}

int suitOf(int card)
{
    return (card & 0xF0) >> 4;
}

// Wild cards a sequence needs beside the natural ranks `ranks` (bit r for rank r, aces as 14):
// one for every missing rank between the lowest and the highest, with the ace tried high and
// low, and enough to make three cards.
int wildsNeeded(unsigned ranks)
{
    const int count = std::popcount(ranks);
    if (count == 1)
        return 2;
    const auto gaps = [count](unsigned mask) {
        const int low = std::countr_zero(mask);
        const int high = std::bit_width(mask) - 1;
        return high - low + 1 - count;
    };
    int gap = gaps(ranks);
    if (ranks & (1u << ACE))
        gap = std::min(gap, gaps((ranks & ~(1u << ACE)) | 2u));
    return std::max(3 - count, gap);
}

} // namespace

MeldCandidates::MeldCandidates(const std::vector<int>& hand, int joker)
    : _joker(joker)
{
    std::vector<int> sorted = hand;
    std::sort(sorted.begin(), sorted.end());
    // Natural cards first, then wild ones; each part ascending.
    std::stable_partition(sorted.begin(), sorted.end(),
        [joker](int card) { return !MeldCheck::isWild(card, joker); });
    for (const int card : sorted) {
        if (!_codes.empty() && _codes.back() == card) {
            ++_counts.back();
            continue;
        }
        _codes.push_back(card);
        _counts.push_back(1);
        _points.push_back(MeldCheck::cardPoints(card, joker));
        if (!MeldCheck::isWild(card, joker))
            ++_naturals;
    }
    _byFirst.resize(static_cast<std::size_t>(_naturals));
    addPureRuns();
    addSequences();
    addSets();
    for (auto& melds : _byFirst) {
        std::stable_sort(melds.begin(), melds.end(),
            [](const Meld& a, const Meld& b) { return a.points > b.points; });
    }
}

std::vector<int> MeldCandidates::cards(const Meld& meld) const
{
    std::vector<int> group;
    for (const Part& part : meld.parts)
        group.insert(group.end(), part.count, _codes[part.index]);
    std::sort(group.begin(), group.end());
    return group;
}

int MeldCandidates::indexOf(int code) const
{
    const auto at = std::find(_codes.begin(), _codes.end(), code);
    return at == _codes.end() ? -1 : static_cast<int>(at - _codes.begin());
}

void MeldCandidates::addPureRuns()
{
    // Runs of consecutive ranks of one suit, the ace low (rank 1) or high; wild cards stand in
    // them as themselves.
    for (int suit = 0; suit < SUITS; ++suit) {
        for (int low = 1; low <= ACE - 2; ++low) {
            std::vector<Part> parts;
            for (int rank = low; rank <= ACE && rank - low < MAX_SEQUENCE; ++rank) {
                const int index = indexOf(suit * 16 + (rank == 1 ? ACE : rank));
                if (index < 0)
                    break;
                parts.push_back({ static_cast<std::uint8_t>(index), 1 });
                if (parts.size() >= 3) {
                    std::vector<Part> run = parts;
                    std::sort(run.begin(), run.end(),
                        [](const Part& a, const Part& b) { return a.index < b.index; });
                    keep(std::move(run), 1);
                }
            }
        }
    }
}

void MeldCandidates::addSequences()
{
    int wilds = 0;
    for (std::size_t i = static_cast<std::size_t>(_naturals); i < _codes.size(); ++i)
        wilds += _counts[i];
    if (wilds == 0)
        return;
    for (int suit = 0; suit < SUITS; ++suit) {
        std::vector<int> ofSuit; // natural indices, ascending
        for (int i = 0; i < _naturals; ++i) {
            if (suitOf(_codes[static_cast<std::size_t>(i)]) == suit)
                ofSuit.push_back(i);
        }
        const unsigned subsets = 1u << ofSuit.size();
        for (unsigned subset = 1; subset < subsets; ++subset) {
            unsigned ranks = 0;
            for (std::size_t bit = 0; bit < ofSuit.size(); ++bit) {
                if (subset & (1u << bit))
                    ranks |= 1u << rankOf(_codes[static_cast<std::size_t>(ofSuit[bit])]);
            }
            const int need = wildsNeeded(ranks);
            // Without a wild card the naturals are a pure run, already a candidate.
            if (need == 0 || need > wilds || std::popcount(subset) + need > MAX_SEQUENCE)
                continue;
            std::vector<Part> naturals;
            for (std::size_t bit = 0; bit < ofSuit.size(); ++bit) {
                if (subset & (1u << bit))
                    naturals.push_back({ static_cast<std::uint8_t>(ofSuit[bit]), 1 });
            }
            std::vector<Part> chosen;
            chooseWilds(need, _naturals, chosen, naturals, 2);
        }
    }
}

void MeldCandidates::addSets()
{
    for (int rank = 2; rank <= ACE; ++rank) {
        std::vector<int> ofRank; // one natural card per suit
        for (int i = 0; i < _naturals; ++i) {
            if (rankOf(_codes[static_cast<std::size_t>(i)]) == rank)
                ofRank.push_back(i);
        }
        const unsigned subsets = 1u << ofRank.size();
        for (unsigned subset = 1; subset < subsets; ++subset) {
            const int size = std::popcount(subset);
            if (size < 2)
                continue;
            std::vector<Part> naturals;
            for (std::size_t bit = 0; bit < ofRank.size(); ++bit) {
                if (subset & (1u << bit))
                    naturals.push_back({ static_cast<std::uint8_t>(ofRank[bit]), 1 });
            }
            std::vector<Part> chosen;
            // Two natural cards need one wild card; three or four none.
            chooseWilds(size == 2 ? 1 : 0, _naturals, chosen, naturals, 3);
        }
    }
}

void MeldCandidates::chooseWilds(int need, int from, std::vector<Part>& chosen,
    const std::vector<Part>& naturals, int wantedCode)
{
    if (need == 0) {
        std::vector<Part> parts = naturals;
        parts.insert(parts.end(), chosen.begin(), chosen.end());
        keep(std::move(parts), wantedCode);
        return;
    }
    for (int i = from; i < static_cast<int>(_codes.size()); ++i) {
        const int most = std::min(need, _counts[static_cast<std::size_t>(i)]);
        for (int take = 1; take <= most; ++take) {
            chosen.push_back({ static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(take) });
            chooseWilds(need - take, i + 1, chosen, naturals, wantedCode);
            chosen.pop_back();
        }
    }
}

void MeldCandidates::keep(std::vector<Part> parts, int wantedCode)
{
    Meld meld;
    meld.parts = std::move(parts);
    const std::vector<int> group = cards(meld);
    // The analysis decides what the group is: a group built as a sequence may turn out pure (a
    // wild card in its own place), and then it is already a candidate as a run.
    if (MeldCheck::validCode(group.data(), group.size(), _joker) != wantedCode)
        return;
    meld.code = wantedCode;
    for (const Part& part : meld.parts)
        meld.points += part.count * _points[part.index];
    _byFirst[meld.parts.front().index].push_back(std::move(meld));
}

} // namespace rules
