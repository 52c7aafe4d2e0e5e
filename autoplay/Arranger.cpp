#include "autoplay/Arranger.h"

#include "autoplay/Finger.h"
#include "autoplay/PlayerContext.h"
#include "autoplay/ScreenReader.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Cards overlap to the right: the left edge of a card is always visible.
const QPointF kVisiblePart(-20, 0);

} // namespace

void Arranger::start(std::vector<std::vector<int>> groups)
{
    std::erase_if(groups, [](const auto& group) { return group.size() < 2; });
    _groups = std::move(groups);
    _next = 0;
    _placed.clear();
}

bool Arranger::step(PlayerContext& c)
{
    if (!active())
        return false;
    std::vector<int> wanted = _groups[_next++];
    const auto cards = c.screen.hand();
    for (const ScreenReader::Card& card : cards) {
        if (_placed.contains(card.name))
            continue;
        const auto it = std::find(wanted.begin(), wanted.end(), card.code);
        if (it == wanted.end())
            continue;
        wanted.erase(it);
        _placed.insert(card.name);
        c.finger.tap(card.at + kVisiblePart);
        c.finger.pause(6);
    }
    if (!wanted.empty()) {
        c.fail(u"the hand on screen lacks cards to group"_s);
        return false;
    }
    c.finger.tap(c.screen.node(u"menu_btm/right/btn_group"_s));
    c.finger.pause(30);
    return true;
}
