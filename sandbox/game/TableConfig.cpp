/*
 * Maps a room's type to its entity class and rejects, by exception, settings that no table can
 * play.
 */
#include "sandbox/game/TableConfig.h"

#include <stdexcept>

std::string TableConfig::roomClass() const
{
    switch (type) {
    case Pool:
        return "PoolRoom";
    case Deals:
        return "DealRoom";
    // Covers Points and also unknown types, which `validate` refuses.
    default:
        return "PointRoom";
    }
}

void TableConfig::validate() const
{
    if (type < Points || type > Deals)
        throw std::invalid_argument("table: unknown game type " + std::to_string(type));
    if (tableSize != 2 && tableSize != 6)
        throw std::invalid_argument("table: a table has 2 or 6 seats");
    // Zero is fine for all three. The fee is a share, so 1 is refused: it would leave nothing of
    // the stakes to pay out.
    if (entryFee < 0 || pointValue < 0 || serviceFee < 0 || serviceFee >= 1)
        throw std::invalid_argument("table: negative stake or service fee out of range");
    if (type == Pool && scoreTop <= 0)
        throw std::invalid_argument("table: a Pool room needs s_top");
    if (type == Deals && roundTop <= 0)
        throw std::invalid_argument("table: a Deals room needs r_top");
}
