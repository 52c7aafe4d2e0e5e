/*
 * Makes the moves of bots and offline players by keeping one due time per seat. `plan` asks `due`
 * what a seat owes, and stores the time in `actAt` and the situation in `actKey`; `nextMove`
 * reports the earliest time, and `moveNext` spends that plan and passes the move on to the seating
 * or the deal. `plan` has to run again after each change, or the next move gets no time.
 */
#include "sandbox/game/TableAutoPlay.h"

#include "sandbox/game/BotBrain.h"
#include "sandbox/game/DealFlow.h"
#include "sandbox/game/TableContext.h"
#include "sandbox/game/TableSeating.h"

#include <algorithm>

// Getting ready is for bots alone, and only before a series has begun. A turn belongs to the one
// seat in `c_id`, while a declaration is owed by each seat still playing.
TableAutoPlay::Kind TableAutoPlay::due(const TableSeat& seat) const
{
    if (_table.closed || seat.left)
        return Nothing;
    const TableRoom& room = _table.room;
    const bool forHim = seat.bot || !seat.online;
    switch (room.state) {
    case TableRoom::Waiting:
    case TableRoom::CountDown:
        return seat.bot && seat.b_state == TableSeat::NotReady && !_table.seriesStarted() ? Ready
                                                                                          : Nothing;
    case TableRoom::Playing:
        return forHim && seat.inDeal && seat.b_state == TableSeat::Playing && room.c_id == seat.id
            ? Turn
            : Nothing;
    case TableRoom::Declaring:
        return forHim && seat.inDeal && seat.b_state == TableSeat::Playing ? Declare : Nothing;
    default:
        return Nothing;
    }
}

// Packs the situation into one number: kind in the low two bits, then one bit for a drawn card,
// then 20 bits of turn, then the deal. Deal 1, turn 2, drawn, Turn gives 8388630. Drawing and
// discarding thus get separate plans, and as a planned kind is not 0, no key equals the cleared
// value.
std::uint64_t TableAutoPlay::key(const TableSeat& seat, Kind kind) const
{
    const auto deal = static_cast<std::uint64_t>(_table.dealSerial);
    const auto turn = static_cast<std::uint64_t>(seat.turn);
    return (((deal << 20) + turn) * 2 + (seat.hasDrawn() ? 1 : 0)) * 4 + kind;
}

void TableAutoPlay::plan()
{
    const TableSettings& settings = _table.settings;
    for (TableSeat& seat : _table.seats) {
        const Kind kind = due(seat);
        if (kind == Nothing) {
            // Clearing the key lets the same situation be planned again, as when a player
            // reconnects and goes offline once more within his turn.
            seat.actAt = -1;
            seat.actKey = 0;
            continue;
        }
        // Planned, or made and refused: a refused move is not retried in the same situation
        // (the turn's time-out takes over).
        const std::uint64_t planned = key(seat, kind);
        if (seat.actKey == planned)
            continue;
        seat.actKey = planned;
        // The wait counts from the end of the deal's animation: at time 10, with the deal shown
        // until 14 and a wait of 3, the move is due at 17.
        seat.actAt = std::max(_table.now, _table.dealShownAt)
            + (seat.bot ? _table.random.between(
                   settings.botThinkMinSeconds, settings.botThinkMaxSeconds)
                        : settings.offlinePlaySeconds);
    }
}

double TableAutoPlay::nextMove() const
{
    double next = -1;
    for (const TableSeat& seat : _table.seats) {
        if (seat.actAt >= 0 && (next < 0 || seat.actAt < next))
            next = seat.actAt;
    }
    return next;
}

// Does not look at the clock; the caller has to wait until `nextMove` is reached.
void TableAutoPlay::moveNext()
{
    const double at = nextMove();
    TableSeat* seat = nullptr;
    for (TableSeat& candidate : _table.seats) {
        // Exact comparison works because `at` is a copy of one of these values. With nothing
        // planned it is -1 and matches an idle seat, which the `at < 0` test catches.
        if (candidate.actAt == at) {
            seat = &candidate;
            break;
        }
    }
    if (!seat || at < 0)
        return;
    // The plan is spent; the situation it was made for keeps its key.
    seat->actAt = -1;
    // Asked afresh, since the seat's situation may have changed after the plan was made; then
    // nothing happens.
    switch (due(*seat)) {
    case Ready:
        _seating.ready(seat->uid);
        break;
    case Turn:
        if (seat->bot)
            playBot(*seat);
        else
            _deal.playAbsent(*seat);
        break;
    case Declare:
        _deal.declareFor(*seat);
        break;
    case Nothing:
        break;
    }
}

// Makes half a turn per call: it draws or drops first, and the discard or finish follows under a
// plan of its own.
void TableAutoPlay::playBot(TableSeat& seat)
{
    const int joker = _table.deck.joker();
    const BotBrain::Sorting sorting = _brain.sortingForMove();
    if (seat.hasDrawn()) {
        const int kept = seat.lastDrawnOpen ? seat.lastDrawn : 0;
        const BotBrain::Discard choice = _brain.chooseDiscard(seat.cards, joker, sorting, kept);
        // Only a rest worth 0 points may be shown; any other finish would be an invalid show.
        if (choice.rest.points == 0)
            _deal.finish(seat, choice.rest.groups, choice.card);
        else
            _deal.discard(seat, choice.card);
        return;
    }
    if (_brain.dropsHand(seat.cards, joker, seat.turn, sorting)) {
        _deal.drop(seat);
        return;
    }
    const int top = _table.deck.openTop();
    // The open pile is also the way out when the closed deck cannot supply a card.
    const bool open
        = _brain.takesOpen(seat.cards, top, joker, sorting) || !_table.deck.canDrawClosed();
    _deal.grab(seat, open ? 1 : 2);
}
