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
    // The group takes the cards in the order they are selected: the group's own order.
    const auto cards = c.screen.hand();
    for (const int wanted : _groups[_next++]) {
        const auto card
            = std::find_if(cards.begin(), cards.end(), [&](const ScreenReader::Card& k) {
                  return k.code == wanted && !_placed.contains(k.name);
              });
        if (card == cards.end()) {
            c.fail(u"the hand on screen lacks cards to group"_s);
            return false;
        }
        _placed.insert(card->name);
        c.finger.tap(card->at + kVisiblePart);
        c.finger.pause(6);
    }
    c.finger.tap(c.screen.node(u"menu_btm/right/btn_group"_s));
    c.finger.pause(30);
    return true;
}
