/*
 * Answers the questions the table's parts ask about the shared state: who sits where, who still
 * plays, how much time is left. Lookups scan the seats in order and return pointers into the
 * vector, so adding or removing seats invalidates them. The count-down is stored as an end time on
 * the table's own clock, not as a remainder.
 */
#include "sandbox/game/TableContext.h"

#include <algorithm>
#include <utility>

TableContext::TableContext(
    const TableConfig& config, const TableSettings& settings, TableServices services)
    : config(config)
    , settings(settings)
    , services(std::move(services))
    , random(settings.seed)
    , deck(config.packs())
{
}

int TableContext::newEntityId()
{
    // The table's own ids start at 1, which leaves 0 free to mean nobody, as in `c_id`.
    return services.newEntityId ? services.newEntityId() : ++_lastEntityId;
}

TableSeat* TableContext::seatOf(int uid)
{
    for (TableSeat& seat : seats) {
        if (seat.uid == uid && !seat.left)
            return &seat;
    }
    return nullptr;
}

TableSeat* TableContext::seatById(int avatarId)
{
    return const_cast<TableSeat*>(std::as_const(*this).seatById(avatarId));
}

// Unlike `seatOf`, this also finds a seat whose player has left.
const TableSeat* TableContext::seatById(int avatarId) const
{
    for (const TableSeat& seat : seats) {
        if (seat.id == avatarId)
            return &seat;
    }
    return nullptr;
}

int TableContext::humans() const
{
    return static_cast<int>(std::count_if(
        seats.begin(), seats.end(), [](const TableSeat& seat) { return !seat.bot && !seat.left; }));
}

int TableContext::playing() const
{
    return static_cast<int>(std::count_if(seats.begin(), seats.end(),
        [](const TableSeat& seat) { return seat.inDeal && seat.b_state == TableSeat::Playing; }));
}

// Names the winner only when `playing` is 1; with more it is the first in seat order, and with
// none it is 0.
int TableContext::lastPlaying() const
{
    for (const TableSeat& seat : seats) {
        if (seat.inDeal && seat.b_state == TableSeat::Playing)
            return seat.id;
    }
    return 0;
}

// A deadline of 30 at time 32 gives 0, not -2.
double TableContext::timerCd() const
{
    return deadline < 0 ? 0.0 : std::max(0.0, deadline - now);
}

void TableContext::startTimer(double seconds)
{
    // `room.timer` keeps the full length; `timerCd` gives what remains.
    deadline = now + seconds;
    room.timer = seconds;
}

void TableContext::stopTimer()
{
    deadline = -1;
    room.timer = 0;
}

std::string TableContext::gameId() const
{
    return seriesGameId;
}
