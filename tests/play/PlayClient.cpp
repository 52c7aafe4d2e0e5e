/*
 * Drives one scripted player through a RumWorld, one step() at a time. A step takes in the answer
 * to the last invocation, drains the world's messages, checks the hand, and then sends at most one
 * new invocation, whose answer a later step picks up through _pending. Handlers hung on the
 * current room and avatar gather a deal in _deal, which is added to deals when the report arrives.
 * A new sign-in after a reconnect is made only if signIn() has succeeded before.
 */
#include "tests/play/PlayClient.h"

#include "app/SandboxSignUp.h"
#include "registry/Constants.h"
#include "sandbox/GameServer.h"
#include "sandbox/Sandbox.h"
#include "tests/support/BestDiscard.h"

#include <algorithm>

// Shared between the client and the running coroutine, so an answer that arrives after the client
// is gone or has sent something else still has a record to write to.
struct PlayClient::Pending {
    std::string what;
    bool done = false;
    int result = 0;
};

namespace {

// Runs on by itself after the caller drops the returned task; the pending argument lives in the
// coroutine frame and keeps the record alive until the answer is in.
QCoro::Task<> settle(
    QCoro::Task<int> invocation, std::shared_ptr<void> pending, std::function<void(int)> onDone)
{
    const int result = co_await std::move(invocation);
    onDone(result);
    (void)pending;
}

std::vector<int> sorted(std::vector<int> cards)
{
    std::sort(cards.begin(), cards.end());
    return cards;
}

std::string text(const std::vector<int>& cards)
{
    std::string out;
    for (const int c : cards)
        out += std::to_string(c) + " ";
    return out;
}

} // namespace

PlayClient::PlayClient(Sandbox& sandbox, std::string token, int uid, Style style)
    : PlayClient(&sandbox, std::move(token), uid, style, {})
{
}

PlayClient::PlayClient(
    Sandbox* sandbox, std::string token, int uid, Style style, WorldOptions options)
    : _sandbox(sandbox)
    , _token(std::move(token))
    , _uid(uid)
    , _style(style)
    , _world(
          std::make_unique<RumWorld>(Constants::EventBus(), Constants::i18n(), std::move(options)))
{
    IUserModel profile;
    profile.uid = uid;
    _world->updateUserProfile(profile);
    // The uid as seed gives a replayed player, built with the same uid, the random state the
    // recorded one started from.
    _rules.seedRandom(static_cast<std::uint32_t>(uid));
}

PlayClient::~PlayClient() = default;

QCoro::Task<bool> PlayClient::signIn()
{
    // Each awaited task in a named variable: g++ 12 mishandles temporaries around co_await.
    auto joining = joinHub(*_world, _token);
    _signedIn = co_await std::move(joining);
    co_return _signedIn;
}

void PlayClient::send(QCoro::Task<int> invocation, const std::string& what)
{
    auto pending = std::make_shared<Pending>();
    pending->what = what;
    _pending = pending;
    settle(std::move(invocation), pending, [pending](int result) {
        pending->result = result;
        pending->done = true;
    });
}

void PlayClient::fault(const std::string& what)
{
    faults.push_back("player " + std::to_string(_uid) + ": " + what);
}

void PlayClient::step()
{
    bool answered = false;
    bool discarded = false;
    std::string refusal;
    if (_pending && _pending->done) {
        discarded = _pending->what == "discard" && _pending->result == 0;
        if (_pending->result != 0)
            refusal = _pending->what;
        else if (_pending->what != "grab" && _pending->what != "discard")
            _expectCards = 0;
        answered = true;
        _pending.reset();
    }
    // The server's calls that came before the answer are all queued by now.
    while (_world->pendingMessages() > 0) {
        // One message at a time, with the handlers hung after each, so that a room or avatar
        // created by one message is already watched when the next triggers an event on it.
        _world->update();
        watchRoom();
    }
    watchRoom();
    // The arrangement sent after a discard meets no hand when the deal ended in between (the
    // server's news of the end came before the answer): nothing a player could have known.
    const bool dealOver = _world->room && _world->room->state() != 2;
    if (!refusal.empty() && !(refusal == "sync2" && dealOver))
        refused.push_back(refusal);
    if (answered)
        checkHand();
    // The discard is answered: now the arrangement of the 13 cards left, as the table sends it.
    if (discarded)
        send(_world->triggerSilent("sync2", _synced), "sync2");
    // Compared only with no invocation in flight, since a draw or discard under way may have
    // changed the server's hand before the client's. Sorting leaves out differences of order.
    if (_sandbox && !_pending && _world->isMeTurn() && _world->avat->b_state() == 2) {
        const std::vector<int> mine = sorted(_world->avat->cards());
        const std::vector<int> server = sorted(serverHand());
        if (mine != server)
            fault("holds " + text(mine) + "but the server deals with " + text(server));
    }
    // As the connection control does, he signs in again once a reconnect is through.
    if (!_pending && _signedIn && _world->connected() && _world->getLoginState() == 0) {
        ++signIns;
        send(_world->login(_token), "login");
        return;
    }
    if (!_pending && autoPlay)
        act();
}

// An expectation serves once: 14 after a draw, 13 after a discard, and 0 when nothing is due.
void PlayClient::checkHand()
{
    if (_expectCards == 0 || !_world->avat)
        return;
    const std::size_t held = _world->avat->cards().size();
    if (held != static_cast<std::size_t>(_expectCards)) {
        fault("holds " + std::to_string(held) + " cards where " + std::to_string(_expectCards)
            + " were due");
    }
    _expectCards = 0;
}

// Empty when the player has no table or has left his seat; step() then reports a fault if the
// client still holds cards. Needs a sandbox in this process.
std::vector<int> PlayClient::serverHand() const
{
    const TableEngine* table = _sandbox->battle().rooms().tableOf(_uid);
    if (!table)
        return {};
    for (const TableSeat& seat : table->state().seats) {
        if (seat.uid == _uid && !seat.left)
            return seat.cards;
    }
    return {};
}

void PlayClient::watchRoom()
{
    // The identity of the object decides: a replaced avatar gets new handlers, and the same one is
    // not subscribed twice. Holding the old pointer keeps its address from being reused by a new
    // object.
    if (_world->avat != _watchedAvatar) {
        _watchedAvatar = _world->avat;
        // The own avatar's "start" opens a deal.
        if (_watchedAvatar) {
            avatarId = _watchedAvatar->id();
            _watchedAvatar->onTriggerEvent_Avatar_Start("start",
                [this](const auto&, const std::vector<int>& cards, const std::vector<int>&,
                    int joker) {
                    _deal = {};
                    _deal.joker = joker;
                    // As the game scene stamps the room when the deal reaches it.
                    if (_world->room)
                        _deal.gameId = std::to_string(_world->room->room_id()) + "-"
                            + std::to_string(RoomBase::fileTimeNow());
                    if (cards.size() != 13)
                        fault("was dealt " + std::to_string(cards.size()) + " cards");
                });
        }
    }
    if (_world->room == _watched)
        return;
    _watched = _world->room;
    if (!_watched)
        return;
    RegularRoom& room = *_watched;
    // Starts the list anew, so the finisher stands at its front with the later declarations behind
    // him; DealAudit takes the front entry as the winner.
    room.onTriggerEvent_Room_Finish("finish", [this](int id, const auto& groups, int) {
        _deal.shown = { { id, groups } };
    });
    room.onTriggerEvent_Room_Commit(
        "commit", [this](int id, const auto& groups) { _deal.shown.emplace_back(id, groups); });
    room.onTriggerEvent_Room_Report("report", [this](const std::vector<BattleResult>& results) {
        // States and turns are copied at this moment, so later changes to the avatars do not reach
        // the stored deal.
        _deal.report = results;
        for (const auto& [id, avatar] : _world->avats) {
            _deal.bState[id] = avatar->b_state();
            _deal.turns[id] = avatar->turn();
        }
        deals.push_back(_deal);
        _deal = {};
    });
    room.onTriggerEvent_Room_Result(
        "result", [this](const std::vector<BattleResult>& results) { result = results; });
}

void PlayClient::act()
{
    const auto& room = _world->room;
    const auto& me = _world->avat;
    if (!room || !me)
        return;
    const int state = room->state();
    const int battle = me->b_state();
    if ((state == 0 || state == 1) && battle == 0 && readies > 0) {
        --readies;
        send(_world->trigger_ready("ready"), "ready");
    } else if (battle == 2 && _world->isMeTurn()) {
        playTurn();
    } else if (battle == 2 && state == 3) {
        std::vector<int> hand = me->cards();
        const int joker = _deal.joker ? _deal.joker : room->joker();
        send(_world->trigger_declare("declare2", _rules.smartSort(hand, joker)), "declare2");
    }
}

// The hand size tells what is due: 13 cards mean a draw, or a drop for the Drops style, and 14
// mean a finish or a discard. A usual turn therefore spans several steps: grab, discard, then the
// sync2 sent by step().
void PlayClient::playTurn()
{
    const std::vector<int> hand = _world->avat->cards();
    const int joker = _deal.joker ? _deal.joker : _world->room->joker();
    if (hand.size() == 13) {
        if (_style == Drops) {
            send(_world->trigger_drop("drop"), "drop");
            return;
        }
        _expectCards = 14;
        ++moves;
        send(_world->trigger_grab("grab", _world->room->c_num() > 0 ? 2 : 1), "grab");
        return;
    }
    if (hand.size() != 14) {
        fault("holds " + std::to_string(hand.size()) + " cards on his turn");
        // Stops the play, or the same fault would be added again at each later step of the turn.
        autoPlay = false;
        return;
    }
    const BestDiscard choice = bestDiscard(_rules, hand, joker);
    const int best = choice.card;
    if (choice.points == 0) {
        send(_world->trigger_finish("finish", choice.groups, best), "finish");
        return;
    }
    _expectCards = 13;
    ++moves;
    // Kept for step(), which sends these groups only after the discard is accepted.
    _synced = choice.groups;
    send(_world->trigger_discard("discard", best), "discard");
}
