/*
 * Seats avatars relative to the player and drives the turn ring, dealer mark and points on them.
 * Other avatars wait in queue until the player's own avatar has joined, since their index is
 * worked out from its seat number. New turn and first-player ids are only stored by their setters;
 * update(dt) applies them once the world has as many avatars as the room has entries. During play
 * the countdown runs on current; after a finish it runs on waitSeats while the room is declaring.
 * Both point into seats, whose elements this code does not remove.
 */
#include "table/SeatView.h"

#include "core/util/SoundMgr.h"
#include "registry/Constants.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const std::array<QPointF, 5> SeatView::SEAT_LOCATIONS = { QPointF(500, 100), QPointF(300, 210),
    QPointF(0, 210), QPointF(-300, 210), QPointF(-500, 100) };

SeatView::SeatView(engine::Node node_, engine::Node meSeat)
    : node(node_)
{
    seats.push_back(std::make_unique<SeatItemView>(meSeat, true));
    for (int i = 0; i < 5; ++i) {
        engine::Node seat = node.copyTemplate(u"item"_s, node, u"seat_"_s + QString::number(i + 1));
        seat.setPosition(SEAT_LOCATIONS[i]);
        seats.push_back(std::make_unique<SeatItemView>(seat, false));
        // A copied seat starts out free, with empty shown and avat moved away.
        seats.back()->leave(false);
    }
}

// Counts places onward from the player: with the player at 4, seat 5 gives 1 and seat 2 gives 2 -
// 4 + 6 = 4. The player's own number gives 6, which seatQueue() folds to 0 and skips. At a table
// of two the opponent takes 3, the middle place.
int SeatView::seatIndexFor(int seatNo, int meSeatNo, int tableSize)
{
    if (tableSize == 2)
        return 3;
    return seatNo - meSeatNo + (meSeatNo >= seatNo ? 6 : 0);
}

void SeatView::join(const std::shared_ptr<Avatar>& avat, bool anim)
{
    if (Constants::world().isMe(avat->id())) {
        mAvat = avat;
        seats[0]->take(avat, false);
        const auto& room = Constants::world().room;
        if (room && room->type() > GameType::Points)
            seats[0]->updatePoints(u"PTS:"_s + QString::number(room->getUserPts(avat->id())));
    } else {
        queue.push_back(avat);
    }
    // The avatar stays queued; the player's own join seats everyone waiting.
    if (!mAvat)
        return;
    seatQueue(anim);
}

void SeatView::seatQueue(bool anim)
{
    const auto& room = Constants::world().room;
    for (const auto& avat : queue) {
        const int index = seatIndexFor(avat->seat_no(), mAvat->seat_no(), _tableSize) % 6;
        if (index <= 0)
            continue;
        SeatItemView& seat = *seats[index];
        seat.take(avat, anim);
        if (room && room->type() > GameType::Points)
            seat.updatePoints(u"PTS:"_s + QString::number(room->getUserPts(avat->id())));
    }
    queue.clear();
}

void SeatView::leave(const std::shared_ptr<Avatar>& avat)
{
    // An avatar may leave while still queued. The player's own panel is not freed here but by
    // cleanupSeats().
    std::erase(queue, avat);
    if (SeatItemView* seat = seatOf(avat->id()); seat && seat != seats[0].get()) {
        // Drop the pointers first, or the countdown would go on running on a free seat.
        if (current == seat)
            current = nullptr;
        std::erase(waitSeats, seat);
        seat->leave(true);
    }
}

void SeatView::cleanupSeats()
{
    mAvat.reset();
    queue.clear();
    current = nullptr;
    waitSeats.clear();
    for (auto& seat : seats)
        if (seat->isTaken())
            seat->leave(false);
}

void SeatView::updateTableSize(int size)
{
    _tableSize = size;
    // Must agree with seatIndexFor(): index 3 is the one it hands out for two players.
    for (std::size_t i = 1; i < seats.size(); ++i)
        seats[i]->node.setVisible(size != 2 || i == 3);
    seats[0]->node.show();
}

void SeatView::updateFirstId(int id)
{
    firstId = id;
    dealerUp = false;
}

void SeatView::updateCurrentId(int id)
{
    currentId = id;
    currentUp = false;
}

void SeatView::updateTimerCd(double t)
{
    timerCd = t;
    // timerCd stays as the full length that the ring divides by, while currentCd counts down.
    currentCd = t;
}

void SeatView::updateRoomState(int state)
{
    if (state == RoomState::Playing || state == RoomState::Declaring)
        return;
    if (current)
        current->deactiveCd();
    current = nullptr;
    for (auto& seat : seats)
        seat->updateDealer(false);
}

void SeatView::updateUserStates(int id, int activeState, int battleState)
{
    if (SeatItemView* seat = seatOf(id))
        seat->updateStates(activeState, battleState);
}

// Turns one player's countdown into one shared by the players still in Playing: the finisher's
// ring stops, the others' start, and each enters waitSeats once even if this is called again.
void SeatView::onUserFinish(int id)
{
    const auto& world = Constants::world();
    for (auto& seat : seats) {
        if (!seat->isTaken())
            continue;
        const Avatar* avatar = world.avatar(seat->avatId);
        if (!avatar)
            continue;
        if (seat->avatId == id) {
            seat->deactiveCd();
        } else if (avatar->b_state() == BattleState::Playing) {
            seat->activeCd();
            if (std::find(waitSeats.begin(), waitSeats.end(), seat.get()) == waitSeats.end())
                waitSeats.push_back(seat.get());
        }
    }
    current = nullptr;
}

void SeatView::onUserCommit(int id)
{
    if (SeatItemView* seat = seatOf(id))
        seat->deactiveCd();
}

void SeatView::onBattleReport()
{
    for (SeatItemView* seat : waitSeats)
        seat->deactiveCd();
    waitSeats.clear();
}

void SeatView::updatePoints()
{
    const auto& room = Constants::world().room;
    if (!room || room->type() == GameType::Points)
        return;
    for (auto& seat : seats)
        if (seat->isTaken())
            seat->updatePoints(u"PTS:"_s + QString::number(room->getUserPts(seat->avatId)));
}

void SeatView::showStandings(const std::vector<BattleResult>& standings)
{
    for (const BattleResult& result : standings)
        if (SeatItemView* seat = seatOf(result.id))
            seat->updatePoints(u"PTS:"_s + QString::number(result.score));
}

QPointF SeatView::getSeatPosition(int id) const
{
    SeatItemView* seat = seatOf(id);
    if (!seat)
        return {};
    // The own panel's position is converted into node's space; the other seats are placed in that
    // space already.
    return seat == seats[0].get() ? seat->node.positionIn(node) : seat->node.position();
}

int SeatView::getSeatIndex(int id) const
{
    // Free seats carry avatId 0, so an id of 0 must not match them.
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (seats[i]->avatId == id && id != 0)
            return static_cast<int>(i);
    return -1;
}

SeatItemView* SeatView::seatOf(int id) const
{
    const int index = getSeatIndex(id);
    return index < 0 ? nullptr : seats[index].get();
}

void SeatView::update(double dt)
{
    for (auto& seat : seats)
        seat->update(dt);
    const auto& world = Constants::world();
    const auto& room = world.room;
    if (!room)
        return;
    const int state = room->state();
    if (state == RoomState::Playing || state == RoomState::Declaring) {
        currentCd = std::max(0.0, currentCd - dt);
        if (state == RoomState::Declaring) {
            for (SeatItemView* seat : waitSeats)
                seat->updateTimerCd(currentCd, timerCd);
        } else if (current) {
            current->updateTimerCd(currentCd, timerCd);
        }
    }
    // Until both lists have the same size, a new dealer or turn stays pending and is tried again
    // next frame.
    const auto comps = room->comps();
    if (comps.empty() || world.avats.size() != comps.size())
        return;
    if (!dealerUp) {
        dealerUp = true;
        updateDealer();
    }
    if (!currentUp) {
        currentUp = true;
        // Stopping the old ring first also resets its alarm and cached values, which matters when
        // the same seat is current again.
        if (current)
            current->deactiveCd();
        if (world.isMe(currentId)) {
            Constants::soundMgr().playSoundEffectEvent(u"sounds_no"_s);
            Constants::soundMgr().playVibrationEvent(300);
        }
        current = seatOf(currentId);
        if (current)
            current->activeCd();
    }
}

void SeatView::updateDealer()
{
    const auto& world = Constants::world();
    const auto& room = world.room;
    if (!room)
        return;
    const auto comps = room->comps();
    const auto active = [&world](int id) {
        const Avatar* avatar = world.avatar(id);
        return avatar && avatar->a_state() != ActiveState::Gone
            && avatar->b_state() != BattleState::Out;
    };
    for (auto& seat : seats)
        if (seat->node.isVisible())
            seat->updateDealer(false);
    // The dealer is the active player before the first one in toss order, wrapping from the
    // first entry to the last; players out of the series are passed over.
    const auto firstAt = std::find_if(
        comps.begin(), comps.end(), [this](const auto& entry) { return entry.id == firstId; });
    const int size = static_cast<int>(comps.size());
    const int first = firstAt == comps.end() ? 0 : static_cast<int>(firstAt - comps.begin());
    for (int step = 1; step <= size; ++step) {
        // Adding size keeps the index from going negative: with 4 entries and first 1 the steps
        // visit 0, 3, 2 and last 1, the first player itself.
        const int id = comps[((first - step) % size + size) % size].id;
        if (!active(id))
            continue;
        // The search ends at the first active player even if that one has no seat.
        if (SeatItemView* seat = seatOf(id))
            seat->updateDealer(true);
        return;
    }
}
