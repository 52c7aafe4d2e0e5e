/*
 * Rebuilds one player's deal from table events. A start opens a record with the dealt hand and the
 * open pile; his draw opens a turn, his discard closes it and carries the hand forward, and the
 * report moves the record to the last deal and calls the callback. Other players' draws and
 * discards only move the pile, which must stay current because a turn notes its top card. Without
 * a start, nothing is recorded.
 */
#include "review/DealKeeper.h"

#include "world/Avatar.h"
#include "world/GameCodes.h"
#include "world/RoomBase.h"

#include <algorithm>
#include <chrono>

namespace review {

namespace {

void removeOne(std::vector<int>& cards, int card)
{
    const auto found = std::find(cards.begin(), cards.end(), card);
    if (found != cards.end())
        cards.erase(found);
}

long long secondsNow()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

DealKeeper::DealKeeper(DealKept kept)
    : _kept(std::move(kept))
{
}

// A listener that does nothing once the keeper has ended.
template <class F> auto DealKeeper::guarded(F f)
{
    // The wrapped lambdas hold a bare this. _life ends with the keeper, so the weak pointer
    // expires and later events from the entities no longer reach the dead object.
    return [life = std::weak_ptr<char>(_life), f = std::move(f)](auto&&... args) {
        if (life.lock())
            f(std::forward<decltype(args)>(args)...);
    };
}

void DealKeeper::watchRoom(const std::shared_ptr<RoomBase>& room)
{
    room->onTriggerEvent_Room_Grab(
        "grab", guarded([this](int id, int from) { onRoomGrab(id, from); }));
    room->onTriggerEvent_Room_Discard(
        "discard", guarded([this](int id, int card) { onRoomDiscard(id, card); }));
    room->onTriggerEvent_Room_Finish("finish",
        guarded([this](int id, const Groups& cards, int card) { onRoomFinish(id, cards, card); }));
    room->onTriggerEvent_Room_Commit(
        "commit", guarded([this](int id, const Groups& cards) { onRoomCommit(id, cards); }));
    room->onTriggerEvent_Room_Report(
        "report", guarded([this](const std::vector<BattleResult>&) { onReport(); }));
    room->onModifyEvent("c_open", guarded([this](const nlohmann::json& pile) {
        onOpenPile(pile.is_array() ? pile.get<std::vector<int>>() : std::vector<int> {});
    }));
}

void DealKeeper::watchMe(const std::shared_ptr<Avatar>& avatar)
{
    _me = avatar->id();
    avatar->onTriggerEvent_Avatar_Start("start",
        guarded([this](const std::optional<std::vector<TossItem>>&, const std::vector<int>& cards,
                    const std::vector<int>& openCards,
                    int joker) { onStart(cards, openCards, joker); }));
    avatar->onTriggerEvent_Avatar_Grab(
        "grab", guarded([this](int from, int card) { onMyGrab(from, card); }));
}

void DealKeeper::onStart(
    const std::vector<int>& cards, const std::vector<int>& openCards, int joker)
{
    _deal = DealRecord {};
    _deal->joker = joker;
    _deal->dealt = cards;
    _hand = cards;
    _pile = openCards;
    _turn.reset();
}

void DealKeeper::beginTurn(int from)
{
    // Two grab events can arrive for one draw. The first fixes the hand and the open card; the
    // second must not overwrite them from a pile that is already popped.
    if (_turn)
        return;
    _turn = TurnRecord {};
    _turn->handBefore = _hand;
    _turn->from = from;
    _turn->openCard = _pile.empty() ? 0 : _pile.back();
}

void DealKeeper::onRoomGrab(int id, int from)
{
    // The turn is opened before the pop, so openCard is the card that lay on top when he drew,
    // even if that is the card he took.
    if (id == _me && _deal)
        beginTurn(from);
    if (from == Pile::Open && !_pile.empty())
        _pile.pop_back();
}

void DealKeeper::onOpenPile(const std::vector<int>& pile)
{
    _pile = pile;
}

void DealKeeper::onMyGrab(int from, int card)
{
    if (!_deal)
        return;
    // The room's "grab" normally comes first; without it the pile is still as it was.
    const bool seenByRoom = _turn.has_value();
    beginTurn(from);
    _turn->drawn = card;
    if (!seenByRoom && from == Pile::Open && !_pile.empty())
        _pile.pop_back();
}

void DealKeeper::onRoomDiscard(int id, int card)
{
    _pile.push_back(card);
    if (id != _me || !_deal || !_turn)
        return;
    _turn->discard = card;
    _deal->turns.push_back(*_turn);
    // The drawn card goes in first, so throwing that very card leaves the 13 as they were, and
    // another throw takes 14 back to 13.
    _hand.push_back(_turn->drawn);
    removeOne(_hand, card);
    _turn.reset();
}

void DealKeeper::onRoomFinish(int id, const Groups& cards, int card)
{
    if (id != _me || !_deal)
        return;
    // With card 0 or no open turn there is no move to add; the ending and the groups are still
    // kept.
    if (_turn && card != 0) {
        _turn->discard = card;
        _turn->finish = true;
        _deal->turns.push_back(*_turn);
        _turn.reset();
    }
    _deal->ending = Ending::Finished;
    _deal->shown = cards;
}

void DealKeeper::onRoomCommit(int id, const Groups& cards)
{
    if (id != _me || !_deal)
        return;
    _deal->ending = Ending::Declared;
    _deal->shown = cards;
}

void DealKeeper::onReport()
{
    if (!_deal)
        return;
    _deal->keptAt = secondsNow();
    _last = std::move(_deal);
    // A moved-from optional still holds a value, so without the reset the next report would keep
    // an emptied deal.
    _deal.reset();
    _turn.reset();
    if (_kept)
        _kept(*_last);
}

} // namespace review
