/*
 * Fills a RumWorld directly with one room and three avatars built from JSON properties, so a test
 * has a table without a server. The room's class follows `type`, and a value other than 1 or 2
 * gives a DealRoom. Existing avatars are cleared first, so building again leaves just these three.
 */
#include "tests/table_pages/SyntheticTable.h"

#include "world/DealRoom.h"
#include "world/PointRoom.h"
#include "world/PoolRoom.h"

namespace SyntheticTable {

namespace {

nlohmann::json avatar(int id, const char* name, int bState, int turn)
{
    // Seats count from A: ids 11, 12 and 13 get seats 0, 1 and 2.
    return { { "id", id }, { "uid", 500 + id }, { "name", name }, { "a_state", 1 },
        { "b_state", bState }, { "turn", turn }, { "seat_no", id - A } };
}

} // namespace

void build(RumWorld& world, int type, int mode, const nlohmann::json& extra)
{
    nlohmann::json props = { { "id", 1 }, { "room_id", 4521 }, { "state", 3 }, { "t_size", 3 },
        { "round", 1 }, { "joker", kJoker }, { "timestamp", 63900000000000000LL }, { "type", type },
        { "mode", mode }, { "e_fee", 0 },
        { "comps",
            { { { "id", A }, { "card", 0 } }, { { "id", B }, { "card", 0 } },
                { { "id", C }, { "card", 0 } } } } };
    // Keys in `extra` replace the defaults above. A "type" in it changes the property but not the
    // class, which is chosen from the argument below.
    props.update(extra);
    if (type == 1)
        world.room = std::make_shared<PointRoom>(props);
    else if (type == 2)
        world.room = std::make_shared<PoolRoom>(props);
    else
        world.room = std::make_shared<DealRoom>(props);
    world.avats.clear();
    world.avats[A] = std::make_shared<Avatar>(avatar(A, "Aarav", 2, 5));
    world.avats[B] = std::make_shared<Avatar>(avatar(B, "Bhavna Ramachandran Iyer", 2, 5));
    world.avats[C] = std::make_shared<Avatar>(avatar(C, "Chetan", 4, 3));
}

} // namespace SyntheticTable
