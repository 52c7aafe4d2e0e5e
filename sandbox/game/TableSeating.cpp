/*
 * Seats and removes players and bots, and after a change brings the start count-down, the planned
 * bot fill and the closing of an abandoned table back in line with who is left. A join or a bot
 * passes its checks first, then `seat` does the work, inserting in seat number order and telling
 * the clients. All state lives in the shared table context. Removing a seat destroys it and
 * closing clears them all, so a reference to a seat must not be used after a call that can do
 * either.
 */
#include "sandbox/game/TableSeating.h"

#include "sandbox/game/TableBotFactory.h"
#include "sandbox/game/TableContext.h"
#include "sandbox/game/TableMessenger.h"
#include "sandbox/game/TableMoney.h"

#include <algorithm>
#include <vector>

bool TableSeating::seatsOpen() const
{
    // A seat kept for a player who is gone still counts here, so his place is not free until it is
    // erased.
    return !_table.closed && !_table.seriesStarted()
        && static_cast<int>(_table.seats.size()) < _table.config.tableSize;
}

int TableSeating::freeSeatNo() const
{
    // The loop needs no upper bound: n seats use at most n numbers, so a gap turns up by n. Seats
    // 0, 1 and 3 give 2.
    for (int no = 0;; ++no) {
        const bool taken = std::any_of(_table.seats.begin(), _table.seats.end(),
            [no](const TableSeat& seat) { return seat.seat_no == no; });
        if (!taken)
            return no;
    }
}

TableSeat& TableSeating::seat(const TablePlayer& player, bool bot)
{
    TableSeat seat;
    seat.id = _table.newEntityId();
    seat.uid = player.uid;
    seat.name = player.name;
    seat.img = player.img;
    seat.gender = player.gender;
    seat.level = player.level;
    seat.coin = player.coin;
    seat.bot = bot;
    // Picked while the new seat is still outside the list; inside it, its default number 0 would
    // count as taken.
    seat.seat_no = freeSeatNo();
    _money.refreshCoin(seat);
    // The first seat with a higher number marks the place to insert: number 1 goes between 0 and
    // 2. With none higher, the seat is appended.
    const auto at = std::find_if(_table.seats.begin(), _table.seats.end(),
        [&](const TableSeat& other) { return other.seat_no > seat.seat_no; });
    TableSeat& seated = *_table.seats.insert(at, std::move(seat));
    // The messages follow the insert, so the table they describe already holds the newcomer.
    _messenger.snapshot(seated);
    _messenger.introduce(seated);
    updateCountdown(); // a series waits for the newcomer to be ready too
    return seated;
}

TableReply TableSeating::join(const TablePlayer& player)
{
    if (_table.closed)
        return TableReply::refused("the table is closed");
    if (_table.seatOf(player.uid))
        return TableReply::refused("already at this table");
    if (_table.seriesStarted())
        return TableReply::refused("the series has started");
    // Closed and started tables were answered above, so what is left to refuse here is a full one.
    if (!seatsOpen())
        return TableReply::refused("the table is full");
    // A throwaway seat carries the uid to the check, so a refusal leaves no seat to undo.
    TableSeat probe;
    probe.uid = player.uid;
    if (!_money.canCover(probe)) {
        // Sent by uid because he has no seat yet.
        _messenger.toUid(player.uid, HubMessage::kick(KICK_CANNOT_COVER));
        return TableReply::refused("the balance does not cover the stake");
    }
    seat(player, false);
    planBotFill();
    return TableReply::done();
}

TableReply TableSeating::addBot()
{
    if (!_table.services.bots)
        return TableReply::refused("no bots at this table");
    // Bots sit down between deals only: a seat taken in the middle of a deal leaves the
    // others' turn ring and dealer mark behind.
    if (_table.dealRunning())
        return TableReply::refused("a deal is running");
    if (!seatsOpen())
        return TableReply::refused("the table is full");
    const BotProfile profile = _table.services.bots->makeBot(freeSeatNo());
    seat({ profile.uid, profile.name, profile.img, profile.gender, profile.level, 0 }, true);
    planBotFill();
    return TableReply::done();
}

void TableSeating::fillWithBots()
{
    // Uses up the due time; `planBotFill` sets a new one only while this is negative.
    _table.botFillAt = -1;
    if (_table.dealRunning()) {
        // The bots sit down as soon as the deal ends.
        _table.botFillAfterDeal = true;
        return;
    }
    _table.botFillAfterDeal = false;
    // Each pass must fill a seat or this would not end. With no deal running, a factory present
    // and a seat open, `addBot` has no reason left to refuse.
    while (seatsOpen() && _table.services.bots)
        addBot();
}

TableReply TableSeating::ready(int uid)
{
    TableSeat* seat = _table.seatOf(uid);
    if (!seat)
        return TableReply::refused("not at this table");
    if (_table.seriesStarted())
        return TableReply::refused("the series has started");
    // Any state but NotReady is refused, so a player in a running deal cannot set himself back to
    // Ready.
    if (seat->b_state != TableSeat::NotReady)
        return TableReply::refused("already ready");
    if (!_money.canCover(*seat)) {
        // This destroys the seat, so `seat` must not be used after it.
        remove(seat->id, KICK_CANNOT_COVER);
        return TableReply::refused("the balance does not cover the stake");
    }
    seat->b_state = TableSeat::Ready;
    _messenger.seatModify(*seat, { { "b_state", seat->b_state } });
    updateCountdown();
    return TableReply::done();
}

void TableSeating::remove(int avatarId, int kickReason)
{
    const auto it = std::find_if(_table.seats.begin(), _table.seats.end(),
        [avatarId](const TableSeat& seat) { return seat.id == avatarId; });
    if (it == _table.seats.end())
        return;
    if (kickReason)
        _messenger.toSeat(*it, HubMessage::kick(kickReason));
    // A seat kept as gone had its farewell in `keepAsGone` and gets no second one.
    if (!it->left)
        _messenger.farewell(*it);
    _messenger.vanish(*it);
    if (it->bot && _table.services.bots)
        _table.services.bots->releaseBot(it->uid);
    _table.seats.erase(it);
    // The follow-ups need the seat out of the list, so that free places and players are counted
    // right. Closing comes last because it clears the remaining seats.
    updateCountdown();
    planBotFill();
    closeIfAbandoned();
}

void TableSeating::keepAsGone(TableSeat& seat)
{
    // Sent before `left` is set, since from then on the seat no longer receives messages.
    _messenger.farewell(seat);
    seat.left = true;
    seat.online = false;
    seat.a_state = TableSeat::Gone;
    _messenger.seatModify(seat, { { "a_state", seat.a_state } });
}

void TableSeating::holdSeat(TableSeat& seat)
{
    if (_table.settings.seatHoldSeconds <= 0) {
        remove(seat.id);
        return;
    }
    if (seat.online)
        setOnline(seat, false);
    // A running hold keeps its end: with 30 seconds from time 100, another call at 110 still
    // leaves 130.
    if (seat.holdUntil < 0)
        seat.holdUntil = _table.now + _table.settings.seatHoldSeconds;
}

double TableSeating::nextHoldEnd() const
{
    double next = -1;
    for (const TableSeat& seat : _table.seats) {
        // Negative means no hold, both for a seat and for the result: -1, 130 and 120 give 120.
        if (seat.holdUntil >= 0 && (next < 0 || seat.holdUntil < next))
            next = seat.holdUntil;
    }
    return next;
}

void TableSeating::endHolds()
{
    // Ids are gathered first because `remove` erases from the list walked here. If a removal
    // closes the table, the ids left over find no seat and do nothing.
    std::vector<int> over;
    for (const TableSeat& seat : _table.seats) {
        if (seat.holdUntil >= 0 && seat.holdUntil <= _table.now)
            over.push_back(seat.id);
    }
    for (const int id : over)
        remove(id);
}

void TableSeating::setOnline(TableSeat& seat, bool online)
{
    seat.online = online;
    // Coming back ends the hold; going offline does not start one, that is up to `holdSeat`.
    if (online)
        seat.holdUntil = -1;
    seat.a_state = online ? TableSeat::Online : TableSeat::Offline;
    if (online)
        _messenger.snapshot(seat);
    _messenger.seatModify(seat, { { "a_state", seat.a_state } }, &seat);
    updateCountdown();
}

bool TableSeating::enoughReady() const
{
    const auto ready
        = std::count_if(_table.seats.begin(), _table.seats.end(), [](const TableSeat& seat) {
              // A ready player who drops offline stays Ready but is not counted, so his absence
              // can stop the count-down.
              return !seat.left && seat.online && seat.b_state == TableSeat::Ready;
          });
    // A series is played by a full table; a Points round by any two.
    if (_table.config.isSeries())
        return ready == _table.config.tableSize;
    return ready >= 2;
}

void TableSeating::updateCountdown()
{
    const int state = _table.room.state;
    // In the other room states this does nothing, so it can follow any change of seats, even
    // during a deal.
    if (_table.closed || (state != TableRoom::Waiting && state != TableRoom::CountDown))
        return;
    const bool start = enoughReady();
    // Acts on a change only: a third Points player getting ready does not restart a running
    // count-down.
    if (start == (state == TableRoom::CountDown))
        return;
    _table.room.state = start ? TableRoom::CountDown : TableRoom::Waiting;
    if (start)
        _table.startTimer(_table.settings.startCountdownSeconds);
    else
        _table.stopTimer();
    // The time is read after the timer was started or stopped, so clients get the new value.
    _messenger.roomModify({ { "state", _table.room.state }, { "timer_cd", _table.timerCd() } });
}

void TableSeating::planBotFill()
{
    const bool wanted = _table.settings.fillWithBots && _table.services.bots && seatsOpen()
        && _table.humans() > 0;
    if (!wanted) {
        _table.botFillAt = -1;
        _table.botFillAfterDeal = false;
    } else if (_table.botFillAfterDeal) {
        // A fill put off by a deal has had its wait already, so it is due at once.
        _table.botFillAt = _table.now;
    } else if (_table.botFillAt < 0) {
        // The first plan stands: with a wait of 10 seconds set at time 5, a join at 12 leaves it
        // at 15.
        _table.botFillAt = _table.now + _table.settings.botWaitSeconds;
    }
}

void TableSeating::closeIfAbandoned()
{
    const bool atStake = _table.dealRunning() || _table.seriesStarted();
    if (_table.closed || _table.settings.keepBotOnly || _table.humans() > 0 || atStake)
        return;
    close();
}

void TableSeating::close()
{
    // Set first, so that the count-down and closing checks return early from here on.
    _table.closed = true;
    _table.stopTimer();
    _table.botFillAt = -1;
    for (TableSeat& seat : _table.seats)
        _money.refund(seat);
    for (const TableSeat& seat : _table.seats) {
        if (!seat.left)
            _messenger.farewell(seat);
    }
    for (const TableSeat& seat : _table.seats) {
        if (seat.bot && _table.services.bots)
            _table.services.bots->releaseBot(seat.uid);
    }
    _table.seats.clear();
}
