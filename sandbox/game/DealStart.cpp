/*
 * Takes a table from waiting, or from the pause between two deals, into a running deal. `start`
 * picks the seats that play, collects stakes when a game begins, settles who goes first and hands
 * over to `deal`, which resets the seats, sets the room to Playing and only then tells the
 * clients. The players' order lives in `room.comps`: the toss sorts it once, and the later deals
 * of a series move the first turn along it. Removing a player can close the table, so the steps
 * that remove players return false then and `start` gives up with 0.
 */
#include "sandbox/game/DealStart.h"

#include "sandbox/game/TableContext.h"
#include "sandbox/game/TableMessenger.h"
#include "sandbox/game/TableMoney.h"
#include "sandbox/game/TableSeating.h"

#include <algorithm>
#include <cmath>

using nlohmann::json;

namespace {

// Wall time in file-time units (100 ns since 1601) divided by 1000: 10 per millisecond.
constexpr std::int64_t FILE_TIME_UNIX_EPOCH = 116444736000000;

// The room's `timestamp` of a deal started at this wall time.
std::int64_t fileTime(std::int64_t unixMs)
{
    // Second 1 of the Unix epoch (1000 ms) becomes 116444736010000.
    return unixMs * 10 + FILE_TIME_UNIX_EPOCH;
}

// The low four bits are the rank. With equal ranks the whole code decides, so the higher suit
// wins: 30 (suit 1, rank 14) beats 14 (suit 0, rank 14), while 18 (suit 1, rank 2) loses to 3.
bool tossWins(int a, int b)
{
    const int rankA = a & 0x0F, rankB = b & 0x0F;
    return rankA != rankB ? rankA > rankB : a > b;
}

} // namespace

// The first deal takes the seats that are Ready. Later deals take those who were in the toss and
// are not Out, whatever else their state says, because their stake covers the whole series.
std::vector<int> DealStart::players(bool firstOfSeries) const
{
    std::vector<int> ids;
    for (const TableSeat& seat : _table.seats) {
        const bool plays = firstOfSeries ? seat.b_state == TableSeat::Ready
                                         : seat.inSeries && seat.b_state != TableSeat::Out;
        if (plays && !seat.left)
            ids.push_back(seat.id);
    }
    return ids;
}

bool DealStart::dropOffline()
{
    // The ids are gathered first, so no reference into the seats is held while `remove` works on
    // the table.
    std::vector<int> offline;
    for (const TableSeat& seat : _table.seats) {
        if (!seat.bot && !seat.online && !seat.left)
            offline.push_back(seat.id);
    }
    for (const int id : offline) {
        _seating.remove(id);
        if (_table.closed)
            return false;
    }
    return true;
}

// `ids` goes in as the candidates and comes out as those who paid. On false no deal may follow:
// either the table closed, or fewer than two paid and their stakes were refunded here.
bool DealStart::takeStakes(std::vector<int>& ids)
{
    std::vector<int> paid;
    for (const int id : ids) {
        TableSeat& seat = *_table.seatById(id);
        if (_money.collect(seat)) {
            paid.push_back(id);
            _messenger.coin(seat);
            continue;
        }
        _seating.remove(id, TableSeating::KICK_CANNOT_COVER);
        if (_table.closed)
            return false; // closing gave the stakes back
    }
    ids = paid;
    // With three candidates and one who cannot cover the stake, the other two play on. With two
    // candidates, the single payer gets his stake back below.
    if (ids.size() >= 2)
        return true;
    for (const int id : ids) {
        TableSeat& seat = *_table.seatById(id);
        _money.refund(seat);
        _messenger.coin(seat);
    }
    return false;
}

int DealStart::start()
{
    // True for every deal of a Points room, since `seriesStarted` is false there: each such deal
    // has its own stakes and toss.
    const bool firstOfSeries = !_table.seriesStarted();
    if (firstOfSeries && !dropOffline())
        return 0;
    // Read after `dropOffline`, so that players it removed are not counted.
    std::vector<int> ids = players(firstOfSeries);
    _table.stopTimer();
    if (firstOfSeries) {
        // The "Game ID" the players see on the result page (room id and the first deal's
        // timestamp): the ledger's entries of the game carry it, so that a player's complaint
        // leads to them.
        const auto unixMs = _table.settings.startUnixMs + std::llround(_table.now * 1000);
        // Has to be set before `takeStakes` runs below; later deals of the series leave it as it
        // is.
        _table.seriesGameId
            = std::to_string(_table.room.room_id) + "-" + std::to_string(fileTime(unixMs));
    }
    // The order of the tests matters: stakes are touched only when at least two players are there,
    // so a lone player is not charged.
    if (ids.size() < 2 || (firstOfSeries && !takeStakes(ids))) {
        if (!_table.closed) {
            _table.room.state = TableRoom::Waiting;
            _messenger.roomModify({ { "state", _table.room.state }, { "timer_cd", 0.0 } });
            _seating.updateCountdown();
        }
        return 0;
    }
    // Counted only once the deal is certain. `TableAutoPlay::key` builds on this number to tell
    // the moves of one deal from those of the next.
    ++_table.dealSerial;
    if (firstOfSeries) {
        toss(ids);
    } else {
        ++_table.room.round;
        _table.room.f_id = nextFirst(ids);
    }
    std::vector<int> ordered;
    // `comps` keeps everyone from the toss, so those who no longer play are filtered out while the
    // order of the others stays.
    for (const TableRoom::Toss& comp : _table.room.comps) {
        if (std::find(ids.begin(), ids.end(), comp.id) != ids.end())
            ordered.push_back(comp.id);
    }
    deal(ordered, firstOfSeries);
    return _table.room.f_id;
}

// Needs at least one id, as the winner is read from the front of the list; `start` calls it with
// two or more.
void DealStart::toss(const std::vector<int>& ids)
{
    TableRoom& room = _table.room;
    const std::vector<int> cards = TableDeck::toss(static_cast<int>(ids.size()), _table.random);
    room.comps.clear();
    for (std::size_t i = 0; i < ids.size(); ++i)
        room.comps.push_back({ ids[i], cards[i] });
    // The cards come from one pack, so no two are equal and the order is always decided.
    std::stable_sort(room.comps.begin(), room.comps.end(),
        [](const TableRoom::Toss& a, const TableRoom::Toss& b) {
            return tossWins(a.card, b.card);
        });
    room.f_id = room.comps.front().id;
    room.round = 1;
    room.scores.clear();
    room.prize.clear();
    // Points rooms stop here: their scores and prizes stay empty and no seat is marked as part of
    // a series.
    if (!_table.config.isSeries())
        return;
    for (const TableRoom::Toss& comp : room.comps) {
        room.scores.push_back({ comp.id, {} });
        _table.seatById(comp.id)->inSeries = true;
    }
    if (_money.active())
        room.prize.push_back({ 1, _money.prizePool(static_cast<int>(ids.size())) });
}

// Walks the toss order from the seat after the previous first player and wraps around. With order
// 7, 3, 9, previous first 3 and 9 eliminated, step 1 finds 9 and skips it, and step 2 returns 7.
// The last step comes back to the previous player himself.
int DealStart::nextFirst(const std::vector<int>& ids) const
{
    const auto& comps = _table.room.comps;
    const auto previous = std::find_if(comps.begin(), comps.end(),
        [&](const TableRoom::Toss& comp) { return comp.id == _table.room.f_id; });
    const std::size_t from = previous == comps.end() ? 0 : std::size_t(previous - comps.begin());
    for (std::size_t step = 1; step <= comps.size(); ++step) {
        const int id = comps[(from + step) % comps.size()].id;
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            return id;
    }
    return ids.front();
}

void DealStart::deal(const std::vector<int>& ordered, bool tossed)
{
    TableRoom& room = _table.room;
    // `TableDeck::deal` throws unless all the cards are back in the closed deck.
    _table.deck.gather();
    const auto hands = _table.deck.deal(static_cast<int>(ordered.size()), _table.random);
    // Seats that sit this deal out are cleared too, so no hand or `inDeal` flag of the last deal
    // survives; the next loop sets up the dealt-in seats.
    for (TableSeat& seat : _table.seats) {
        seat.cards.clear();
        seat.s_cards.clear();
        seat.dealPoints = 0;
        seat.lastDrawn = 0;
        seat.timeouts = 0;
        seat.inDeal = false;
    }
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        TableSeat& seat = *_table.seatById(ordered[i]);
        seat.inDeal = true;
        seat.b_state = TableSeat::Playing;
        seat.turn = 0;
        seat.cards = hands[i];
    }
    room.state = TableRoom::Playing;
    room.c_id = 0;
    room.finish_id = 0;
    room.f_cards.clear();
    const auto unixMs = _table.settings.startUnixMs + std::llround(_table.now * 1000);
    room.timestamp = fileTime(unixMs);

    // The room goes out first, then the seat states, and the "start" triggers last, so a client
    // hears of its cards when it already knows the room is playing.
    _messenger.roomModify({ { "state", room.state }, { "round", room.round }, { "f_id", room.f_id },
        { "c_id", room.c_id }, { "timer_cd", 0.0 }, { "prize", room.prizeJson() },
        { "timestamp", room.timestamp }, { "joker", _table.deck.joker() },
        { "c_num", _table.deck.closed().size() }, { "c_open", _table.deck.open() },
        { "comps", room.compsJson() }, { "finish_id", room.finish_id },
        { "f_cards", room.fCardsJson() }, { "scores", room.scoresJson() } });
    for (const int id : ordered) {
        const TableSeat& seat = *_table.seatById(id);
        _messenger.seatModify(seat, { { "b_state", seat.b_state }, { "turn", seat.turn } });
    }
    // Null tells the client that this deal had no toss of its own; the first player came from the
    // rotation.
    const json tossList = tossed ? room.compsJson() : json(nullptr);
    for (const int id : ordered) {
        const TableSeat& seat = *_table.seatById(id);
        _messenger.seatTrigger(seat, "start",
            json::array({ tossList, seat.cards, _table.deck.open(), _table.deck.joker() }));
    }
}
