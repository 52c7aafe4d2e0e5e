#include "rules/MeldOrder.h"

#include "rules/MeldCheck.h"

#include <algorithm>

namespace rules {

namespace {

int rank(int card, bool aceLow)
{
    const int r = card & 0x0F;
    return aceLow && r == 14 ? 1 : r;
}

int suit(int card)
{
    return card & 0xF0;
}

// A sequence laid out with the aces high or low: naturals by rank, a wild card in each missing
// rank (one of that very rank and suit when the group holds it), the spare wild cards above the
// top, or below the bottom where the run reaches the ace. Empty when the naturals need more wild
// cards than the group holds with that ace.
std::vector<int> sequence(const std::vector<int>& naturals, std::vector<int> wilds, bool aceLow)
{
    std::vector<int> run = naturals;
    std::sort(run.begin(), run.end(),
        [aceLow](int a, int b) { return rank(a, aceLow) < rank(b, aceLow); });
    std::vector<int> out;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (i > 0) {
            for (int missing = rank(run[i - 1], aceLow) + 1; missing < rank(run[i], aceLow);
                 ++missing) {
                if (wilds.empty())
                    return {};
                // The wild card that is itself the missing card reads naturally there.
                const int natural = suit(run[i]) | (missing == 1 ? 14 : missing);
                auto it = std::find(wilds.begin(), wilds.end(), natural);
                if (it == wilds.end())
                    it = wilds.begin();
                out.push_back(*it);
                wilds.erase(it);
            }
        }
        out.push_back(run[i]);
    }
    const int top = run.empty() ? 0 : rank(run.back(), aceLow);
    const int room = top == 0 ? static_cast<int>(wilds.size()) : 14 - top;
    const std::size_t above = std::min(wilds.size(), static_cast<std::size_t>(std::max(room, 0)));
    out.insert(out.end(), wilds.begin(), wilds.begin() + static_cast<std::ptrdiff_t>(above));
    out.insert(out.begin(), wilds.begin() + static_cast<std::ptrdiff_t>(above), wilds.end());
    return out;
}

} // namespace

std::vector<int> meldOrder(std::vector<int> cards, int joker)
{
    std::sort(cards.begin(), cards.end());
    const int code = cards.size() > MeldCheck::MAX_RUN
        ? 4
        : MeldCheck::validCode(cards.data(), cards.size(), joker);
    if (code != 1 && code != 2 && code != 3)
        return cards;
    std::vector<int> naturals;
    std::vector<int> wilds;
    for (const int card : cards) {
        // In a pure sequence every card stands as itself.
        const bool wild = code != 1 && MeldCheck::isWild(card, joker);
        (wild ? wilds : naturals).push_back(card);
    }
    if (code == 3) {
        // Ascending by code orders the naturals by suit; the wild cards follow.
        naturals.insert(naturals.end(), wilds.begin(), wilds.end());
        return naturals;
    }
    // A pure sequence is a sequence without wild cards; aces high unless the run needs them low.
    std::vector<int> high = sequence(naturals, wilds, false);
    if (!high.empty())
        return high;
    std::vector<int> low = sequence(naturals, wilds, true);
    return low.empty() ? cards : low;
}

} // namespace rules
