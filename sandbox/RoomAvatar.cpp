/*
 * Builds the JSON object of a seated player's replicated properties under their wire names; the
 * bot flag is the one field left out.
 */
#include "sandbox/RoomAvatar.h"

nlohmann::json RoomAvatar::props() const
{
    return {
        { "id", id },
        { "a_state", aState },
        { "b_state", bState },
        { "turn", turn },
        { "uid", uid },
        { "img", img },
        { "name", name },
        { "gender", gender },
        { "level", level },
        { "coin", coin },
        { "seat_no", seatNo },
        { "cards", cards },
        { "s_cards", sCards },
    };
}
