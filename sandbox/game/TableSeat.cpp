/*
 * Keeps the hand and its saved arrangement in step when a card leaves, and builds the avatar
 * properties.
 */
#include "sandbox/game/TableSeat.h"

#include "sandbox/game/HandCheck.h"

void TableSeat::takeCard(int card)
{
    HandCheck::removeCard(cards, card);
    HandCheck::removeFromGroups(s_cards, card);
}

nlohmann::json TableSeat::props(bool own) const
{
    // Every key is sent to both kinds of viewer; what is hidden goes out as 0 or an empty list.
    return {
        { "id", id },
        { "a_state", a_state },
        { "b_state", b_state },
        { "turn", turn },
        { "uid", uid },
        { "img", img },
        { "name", name },
        { "gender", gender },
        { "level", level },
        { "coin", own ? coin : 0 },
        { "seat_no", seat_no },
        { "cards", own ? cards : std::vector<int> {} },
        { "s_cards", own ? s_cards : PackList {} },
    };
}
