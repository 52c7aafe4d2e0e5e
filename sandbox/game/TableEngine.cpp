/*
 * Turns players' requests and the passing of time into calls on the table's parts, which share one
 * TableContext. A request goes to the seating or the deal flow and is followed by endStep, which
 * plans the automatic moves and then sends the queued messages. Time works by events: nextEvent
 * finds the earliest pending moment, advance sets the clock to it and runEvent acts on it, until
 * the span is used up or the table closes.
 */
#include "sandbox/game/TableEngine.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Runs while the argument for _table is evaluated, so a bad configuration or a missing outbox
// throws before any part of the table is built.
const TableConfig& checked(const TableConfig& config, const TableServices& services)
{
    config.validate();
    if (!services.outbox)
        throw std::invalid_argument("table: an outbox is required");
    return config;
}

} // namespace

// Each part is handed parts built before it. Members are built in the header's declaration order,
// so a new or moved member must stay below those it takes.
TableEngine::TableEngine(
    const TableConfig& config, const TableSettings& settings, TableServices services)
    : _table(checked(config, services), settings, services)
    , _messenger(_table)
    , _money(_table)
    , _seating(_table, _messenger, _money)
    , _settlement(_table, _messenger, _money, _seating)
    , _start(_table, _messenger, _money, _seating)
    , _brain(_table.random, _table.settings.botSkill)
    , _deal(_table, _messenger, _start, _settlement, _brain)
    , _autoPlay(_table, _seating, _deal, _brain)
{
    TableRoom& room = _table.room;
    room.id = _table.newEntityId();
    room.room_id = config.roomId;
    room.t_size = config.tableSize;
    room.type = config.type;
    room.mode = config.mode;
    room.e_fee = config.entryFee;
    room.multi = config.pointValue;
    room.s_top = config.scoreTop;
    room.r_top = config.roundTop;
    // The prize shown assumes a full table: 6 seats at an entry fee of 100 with a service fee of
    // 0.1 give 600 - 60 = 540.
    if (config.isSeries() && _money.active())
        room.prize.push_back({ 1, _money.prizePool(config.tableSize) });
}

void TableEngine::endStep()
{
    // Planning comes before the flush because a delivery may call back into the table, which must
    // be complete by then.
    _autoPlay.plan();
    _messenger.flush();
}

TableReply TableEngine::join(const TablePlayer& player)
{
    const TableReply reply = _seating.join(player);
    endStep();
    return reply;
}

TableReply TableEngine::addBot()
{
    const TableReply reply = _seating.addBot();
    endStep();
    return reply;
}

TableReply TableEngine::withSeat(int uid, const std::function<TableReply(TableSeat&)>& action)
{
    // An unknown uid is refused without running the action; the step is still ended.
    TableSeat* seat = _table.seatOf(uid);
    const TableReply reply = seat ? action(*seat) : TableReply::refused("not at this table");
    endStep();
    return reply;
}

TableReply TableEngine::ready(int uid)
{
    const TableReply reply = _seating.ready(uid);
    endStep();
    return reply;
}

// A player who sits out the current deal still counts while he is in a started series.
bool TableEngine::inRunningGame(const TableSeat& seat) const
{
    return (_table.dealRunning() && seat.inDeal) || (_table.seriesStarted() && seat.inSeries);
}

TableReply TableEngine::leave(int uid, bool force)
{
    return withSeat(uid, [&](TableSeat& seat) {
        if (!inRunningGame(seat)) {
            _seating.remove(seat.id);
            return TableReply::done();
        }
        const bool playing
            = _table.dealRunning() && seat.inDeal && seat.b_state == TableSeat::Playing;
        // A player in the series whose b_state is no longer Playing may go without force.
        if (playing && !force)
            return TableReply::refused("a deal is running: leaving it needs force");
        // The seat is kept and marked gone before the game goes on without him. In NextDeal there
        // is no running deal to leave, so the series is checked here instead.
        _seating.keepAsGone(seat);
        if (playing)
            _deal.leaveDeal(seat);
        else if (_table.room.state == TableRoom::NextDeal)
            _settlement.checkSeries();
        return TableReply::done();
    });
}

TableReply TableEngine::grab(int uid, int from)
{
    return withSeat(uid, [&](TableSeat& seat) { return _deal.grab(seat, from); });
}

TableReply TableEngine::discard(int uid, int card)
{
    return withSeat(uid, [&](TableSeat& seat) { return _deal.discard(seat, card); });
}

TableReply TableEngine::finish(int uid, const PackList& groups, int card)
{
    return withSeat(uid, [&](TableSeat& seat) { return _deal.finish(seat, groups, card); });
}

TableReply TableEngine::declare(int uid, const PackList& groups)
{
    return withSeat(uid, [&](TableSeat& seat) { return _deal.declare(seat, groups); });
}

TableReply TableEngine::drop(int uid)
{
    return withSeat(uid, [&](TableSeat& seat) { return _deal.drop(seat); });
}

TableReply TableEngine::sync(int uid, const PackList& groups)
{
    return withSeat(uid, [&](TableSeat& seat) { return _deal.sync(seat, groups); });
}

void TableEngine::disconnect(int uid)
{
    TableSeat* seat = _table.seatOf(uid);
    // Bots and seats already offline are passed over, so a repeated disconnect does not start a
    // second hold.
    if (seat && seat->online && !seat->bot) {
        if (inRunningGame(*seat))
            _seating.setOnline(*seat, false);
        else
            _seating.holdSeat(*seat);
    }
    endStep();
}

bool TableEngine::reconnect(int uid)
{
    TableSeat* seat = _table.seatOf(uid);
    if (!seat || seat->bot)
        return false;
    // A seat still online has no offline mark to undo and just gets the table again.
    if (seat->online)
        _messenger.snapshot(*seat);
    else
        _seating.setOnline(*seat, true);
    endStep();
    return true;
}

bool TableEngine::isSeated(int uid) const
{
    // A seat with `left` set is still in the list but no longer counts.
    return std::any_of(_table.seats.begin(), _table.seats.end(),
        [uid](const TableSeat& seat) { return seat.uid == uid && !seat.left; });
}

double TableEngine::nextEvent() const
{
    // Negative means nothing is pending. With -1 from the moves and 12, -1 and 9 from the others,
    // next goes from -1 to 12, skips -1 and ends at 9.
    double next = _autoPlay.nextMove();
    for (const double at : { _seating.nextHoldEnd(), _table.botFillAt, _table.deadline }) {
        if (at >= 0 && (next < 0 || at < next))
            next = at;
    }
    return next;
}

double TableEngine::secondsToNextEvent() const
{
    const double at = nextEvent();
    // An overdue event gives 0, so a negative result keeps its one meaning of nothing to wait for.
    return _table.closed || at < 0 ? -1 : std::max(0.0, at - _table.now);
}

void TableEngine::advance(double seconds)
{
    // From 10, advance(5) runs events at 12 and 15, leaves one at 16 and ends at 15. The next
    // event is looked up anew after each step, since a step can plan another one inside the same
    // span.
    const double until = _table.now + std::max(0.0, seconds);
    for (double at = nextEvent(); !_table.closed && at >= 0 && at <= until; at = nextEvent()) {
        // An overdue event runs at the current time; the clock does not go back.
        _table.now = std::max(_table.now, at);
        runEvent(at);
        endStep();
    }
    _table.now = std::max(_table.now, until);
}

// Handles one source per call; another due at the same moment is found by the next round of
// advance. Comparing doubles with == works because `at` is a copy of one of these values.
void TableEngine::runEvent(double at)
{
    // Moves first: a bot that is due when its time runs out still makes its move.
    if (_autoPlay.nextMove() == at)
        _autoPlay.moveNext();
    else if (_seating.nextHoldEnd() == at)
        _seating.endHolds();
    else if (_table.botFillAt == at)
        _seating.fillWithBots();
    else
        onDeadline();
}

void TableEngine::onDeadline()
{
    const int state = _table.room.state;
    // The timer is stopped before the action, so that a count-down started by the action is not
    // stopped with it.
    _table.stopTimer();
    if (state == TableRoom::CountDown || state == TableRoom::NextDeal)
        _deal.startDeal();
    else if (state == TableRoom::Playing || state == TableRoom::Declaring)
        _deal.timeUp();
}
