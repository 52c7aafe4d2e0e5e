/*
 * Runs a deal from its first turn to its settlement, checking every move and telling the room and
 * the seat about it. A turn is a grab followed by a discard or a finish, and nextTurn() passes
 * play on. A valid finish moves the room from Playing to Declaring, where the remaining seats
 * commit their arrangements and the last commit settles. timeUp() takes the same steps for seats
 * that did not act. The state lives in the shared table, and a seat's b_state must change before
 * nextTurn(), which picks the next seat by it.
 */
#include "sandbox/game/DealFlow.h"

#include "sandbox/game/BotBrain.h"
#include "sandbox/game/DealStart.h"
#include "sandbox/game/HandCheck.h"
#include "sandbox/game/TableContext.h"
#include "sandbox/game/TableMessenger.h"
#include "sandbox/game/TableSettlement.h"

#include <algorithm>

using nlohmann::json;

namespace {

// These codes arrive as grab()'s `from` and go out unchanged in its messages, so clients depend on
// the values.
constexpr int OPEN_PILE = 1;
constexpr int CLOSED_DECK = 2;

} // namespace

void DealFlow::startDeal()
{
    // Zero means that no deal began; otherwise this is the id of the seat to play first.
    const int first = _start.start();
    if (!first) {
        // A series that cannot go on (its players left) ends with those who stayed.
        if (_table.seriesStarted() && !_table.closed)
            _settlement.finishSeries();
        return;
    }
    const bool tossed = _table.room.round == 1;
    const double shown = tossed ? _table.settings.dealAnimationSeconds
                                : _table.settings.dealAnimationNoTossSeconds;
    _table.dealShownAt = _table.now + shown;
    // The animation time is added to the first turn's timer, so watching the deal costs the player
    // nothing. A 5 second animation before a 30 second turn gives 35.
    beginTurn(*_table.seatById(first), shown);
}

// Shared gate of the moves that need the turn. Declaring is tested before the general state check
// so that a late move gets its own message.
TableReply DealFlow::checkTurn(const TableSeat& seat) const
{
    if (_table.room.state == TableRoom::Declaring)
        return TableReply::refused("the deal is already finished");
    if (_table.room.state != TableRoom::Playing)
        return TableReply::refused("no deal is being played");
    if (!seat.inDeal || seat.b_state != TableSeat::Playing)
        return TableReply::refused("not playing this deal");
    if (_table.room.c_id != seat.id)
        return TableReply::refused("not your turn");
    return TableReply::done();
}

TableReply DealFlow::grab(TableSeat& seat, int from, bool byPlayer)
{
    if (TableReply check = checkTurn(seat); !check.ok)
        return check;
    if (seat.hasDrawn())
        return TableReply::refused("already drew this turn");
    TableDeck& deck = _table.deck;
    int card = 0;
    if (from == OPEN_PILE) {
        if (!deck.openTop())
            return TableReply::refused("the open pile is empty");
        card = deck.drawOpen();
    } else if (from == CLOSED_DECK) {
        if (!deck.canDrawClosed())
            return TableReply::refused("the closed deck is empty");
        bool rebuilt = false;
        card = deck.drawClosed(_table.random, &rebuilt);
        if (rebuilt) {
            // The size is read after the draw, so adding 1 gives the count before it. The grab
            // message that reports this draw goes out afterwards.
            _messenger.roomModify({ { "c_num", deck.closed().size() + 1 },
                { "c_open", json::array({ deck.openTop() }) } });
        }
    } else {
        return TableReply::refused("no such pile");
    }
    seat.cards.push_back(card);
    seat.lastDrawn = card;
    seat.lastDrawnOpen = from == OPEN_PILE;
    // Only a player's own move clears the count; moves made by playAbsent() pass false, so missed
    // turns add up.
    if (byPlayer)
        seat.timeouts = 0;
    // The room learns only which pile was used. The card itself goes in the seat's message alone,
    // so a closed draw stays hidden from the others.
    _messenger.roomTrigger("grab", json::array({ seat.id, from }));
    _messenger.seatTrigger(seat, "grab", json::array({ from, card }));
    return TableReply::done();
}

TableReply DealFlow::discard(TableSeat& seat, int card, bool byPlayer)
{
    if (TableReply check = checkTurn(seat); !check.ok)
        return check;
    if (!seat.hasDrawn())
        return TableReply::refused("draw a card first");
    if (!HandCheck::holds(seat.cards, card))
        return TableReply::refused("the card is not in the hand");
    seat.takeCard(card);
    _table.deck.discard(card);
    if (byPlayer)
        seat.timeouts = 0;
    _messenger.roomTrigger("discard", json::array({ seat.id, card }));
    _messenger.seatTrigger(seat, "discard", json::array({ card }));
    // Comes last, because it hands the turn to another seat or settles the deal.
    nextTurn();
    return TableReply::done();
}

TableReply DealFlow::finish(TableSeat& seat, const PackList& groups, int card)
{
    if (TableReply check = checkTurn(seat); !check.ok)
        return check;
    if (!seat.hasDrawn())
        return TableReply::refused("draw a card first");
    if (!HandCheck::holds(seat.cards, card))
        return TableReply::refused("the card is not in the hand");
    const PackList shown = HandCheck::withoutEmpty(groups);
    std::vector<int> rest = seat.cards;
    HandCheck::removeCard(rest, card);
    // The groups must hold exactly what remains after the shown card: with 14 cards in hand, the
    // other 13, none missing or added.
    if (!HandCheck::sameCards(shown, rest))
        return TableReply::refused("the arrangement does not hold exactly the hand");
    seat.timeouts = 0;
    // Any points left make the show invalid. The reply is still done, since the move was carried
    // out, with its penalty, and not refused.
    if (_rules.analyzeCards(shown, _table.deck.joker()).point > 0) {
        invalidShow(seat, card);
        return TableReply::done();
    }
    seat.takeCard(card);
    _table.deck.setFinishCard(card);
    seat.s_cards = shown;
    seat.dealPoints = 0;
    seat.b_state = TableSeat::Declared;
    TableRoom& room = _table.room;
    room.state = TableRoom::Declaring;
    room.finish_id = seat.id;
    // The list starts afresh with the finisher; commit() appends the others to it.
    room.f_cards = { { seat.id, shown } };
    _table.startTimer(_table.settings.declareSeconds);
    _messenger.roomModify({ { "state", room.state }, { "timer_cd", _table.timerCd() },
        { "finish_id", room.finish_id }, { "f_cards", room.fCardsJson() } });
    _messenger.roomTrigger("finish", json::array({ seat.id, shown, card }));
    _messenger.seatModify(seat, { { "b_state", seat.b_state } });
    if (_table.playing() == 0)
        _settlement.settle(seat.id);
    return TableReply::done();
}

// Charges the full count and takes the seat out of the deal. The state is set before nextTurn() so
// that the search skips this seat or ends the deal.
void DealFlow::invalidShow(TableSeat& seat, int card)
{
    // The shown card is thrown like a discard, so every table's open pile stays right.
    seat.takeCard(card);
    _table.deck.discard(card);
    _messenger.roomTrigger("discard", json::array({ seat.id, card }));
    _messenger.seatTrigger(seat, "discard", json::array({ card }));
    seat.dealPoints = HandCheck::FULL_COUNT;
    seat.b_state = TableSeat::Dropped;
    _messenger.seatModify(seat, { { "b_state", seat.b_state } });
    nextTurn();
}

// Needs no turn: while the room is Declaring, seats may answer in any order.
TableReply DealFlow::declare(TableSeat& seat, const PackList& groups)
{
    if (_table.room.state != TableRoom::Declaring || !seat.inDeal
        || seat.b_state != TableSeat::Playing)
        return TableReply::refused("no declaration is asked");
    const PackList shown = HandCheck::withoutEmpty(groups);
    if (!HandCheck::sameCards(shown, seat.cards))
        return TableReply::refused("the arrangement does not hold exactly the hand");
    commit(seat, shown);
    return TableReply::done();
}

// Expects groups that hold exactly the seat's cards; the callers see to that. Points are capped at
// the full count.
void DealFlow::commit(TableSeat& seat, const PackList& groups)
{
    seat.s_cards = groups;
    seat.dealPoints
        = std::min(HandCheck::FULL_COUNT, _rules.analyzeCards(groups, _table.deck.joker()).point);
    seat.b_state = TableSeat::Declared;
    _table.room.f_cards.push_back({ seat.id, groups });
    _messenger.roomTrigger("commit", json::array({ seat.id, groups }));
    _messenger.seatModify(seat, { { "b_state", seat.b_state } });
    // The last seat to commit triggers the settlement, but the id passed is the finisher's, not
    // its own.
    if (_table.playing() == 0)
        _settlement.settle(_table.room.finish_id);
}

TableReply DealFlow::drop(TableSeat& seat)
{
    if (TableReply check = checkTurn(seat); !check.ok)
        return check;
    if (seat.hasDrawn())
        return TableReply::refused("a drop comes before the draw");
    dropSeat(seat, false);
    return TableReply::done();
}

void DealFlow::dropSeat(TableSeat& seat, bool leave)
{
    const bool current = _table.room.c_id == seat.id;
    // Scored from the turn number before a leave raises it below.
    seat.dealPoints = HandCheck::dropScore(seat.turn, leave);
    // The turn a leave adds is counted, so that every table reads the same drop score.
    if (leave)
        ++seat.turn;
    seat.b_state = leave ? TableSeat::LeftDropped : TableSeat::Dropped;
    _messenger.seatModify(seat, { { "b_state", seat.b_state }, { "turn", seat.turn } });
    // With at most one seat left the deal ends at once. Otherwise the turn moves on only if the
    // dropped seat held it, so leaving out of turn does not disturb the current player.
    if (_table.playing() <= 1)
        _settlement.settle(_table.lastPlaying());
    else if (current)
        nextTurn();
}

TableReply DealFlow::sync(TableSeat& seat, const PackList& groups)
{
    const PackList kept = HandCheck::withoutEmpty(groups);
    if (!_table.dealRunning() || !seat.inDeal || seat.cards.empty())
        return TableReply::refused("no hand to arrange");
    // A partial arrangement is accepted here, unlike in finish() and declare(), because this only
    // records how the player has sorted the hand. declareFor() may use it later.
    if (!HandCheck::withinHand(kept, seat.cards))
        return TableReply::refused("the arrangement holds cards not in the hand");
    seat.s_cards = kept;
    return TableReply::done();
}

void DealFlow::leaveDeal(TableSeat& seat)
{
    if (seat.b_state != TableSeat::Playing || !seat.inDeal)
        return;
    // Once someone has finished, a leaving seat is scored on its cards instead of taking a drop
    // score.
    if (_table.room.state == TableRoom::Playing)
        dropSeat(seat, true);
    else if (_table.room.state == TableRoom::Declaring)
        declareFor(seat);
}

void DealFlow::playAbsent(TableSeat& seat)
{
    if (!checkTurn(seat).ok)
        return;
    // Counted before the comparison: with a limit of 3, the third missed turn in a row drops the
    // seat, even if it has already drawn.
    if (++seat.timeouts >= _table.settings.maxTimeouts) {
        dropSeat(seat, false);
        return;
    }
    if (!seat.hasDrawn()) {
        const int from = _table.deck.canDrawClosed() ? CLOSED_DECK : OPEN_PILE;
        if (!grab(seat, from, false).ok) {
            dropSeat(seat, false); // not a card left to draw
            return;
        }
    }
    // Throws back the card just drawn, which leaves the player's hand as it was; with none
    // recorded, the last card goes.
    discard(seat, seat.lastDrawn ? seat.lastDrawn : seat.cards.back(), false);
}

void DealFlow::declareFor(TableSeat& seat)
{
    if (_table.room.state != TableRoom::Declaring || seat.b_state != TableSeat::Playing)
        return;
    // The player's own sorting counts only if it covers the whole hand; a partial or outdated one
    // is rearranged below.
    if (HandCheck::sameCards(seat.s_cards, seat.cards)) {
        commit(seat, seat.s_cards);
        return;
    }
    // A bot declares as it plays; the table arranges an absent player's hand greedily.
    const auto sorting = seat.bot ? _brain.sortingForMove() : BotBrain::Sorting::Smart;
    commit(seat, _brain.arrange(seat.cards, _table.deck.joker(), sorting).groups);
}

void DealFlow::timeUp()
{
    if (_table.room.state == TableRoom::Playing) {
        if (TableSeat* seat = _table.current())
            playAbsent(*seat);
        return;
    }
    // Ids are collected first and looked up again, because a commit inside the second loop can
    // settle the deal while seats are being walked.
    std::vector<int> late;
    for (const TableSeat& seat : _table.seats) {
        if (seat.inDeal && seat.b_state == TableSeat::Playing)
            late.push_back(seat.id);
    }
    for (const int id : late) {
        if (TableSeat* seat = _table.seatById(id))
            declareFor(*seat);
    }
}

// The timer starts before the messages, as timer_cd is read from it. Clearing lastDrawn keeps a
// card from an earlier turn from being taken for this one's.
void DealFlow::beginTurn(TableSeat& seat, double extraSeconds)
{
    ++seat.turn;
    seat.lastDrawn = 0;
    _table.room.c_id = seat.id;
    _table.startTimer(_table.settings.turnSeconds + extraSeconds);
    _messenger.seatModify(seat, { { "turn", seat.turn } });
    _messenger.roomModify({ { "c_id", seat.id }, { "timer_cd", _table.timerCd() } });
}

void DealFlow::nextTurn()
{
    if (_table.playing() <= 1) {
        _settlement.settle(_table.lastPlaying());
        return;
    }
    const auto& comps = _table.room.comps;
    const auto at = std::find_if(comps.begin(), comps.end(),
        [&](const TableRoom::Toss& comp) { return comp.id == _table.room.c_id; });
    const std::size_t from = at == comps.end() ? 0 : std::size_t(at - comps.begin());
    // Walks the seating order in a circle, starting after the current seat. With six entries and
    // the current one at index 4, it tries 5, 0, 1, 2, 3 and then 4.
    for (std::size_t step = 1; step <= comps.size(); ++step) {
        TableSeat* next = _table.seatById(comps[(from + step) % comps.size()].id);
        if (next && next->inDeal && next->b_state == TableSeat::Playing) {
            beginTurn(*next, 0);
            return;
        }
    }
}
