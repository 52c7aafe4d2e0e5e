/*
 * Takes the player off the table, or on to the next deal or table. With a room present, a leave or
 * switch button records the destination in the shared leaveState and sends "leave"; the move
 * itself waits for onRoomDestroy, which reads that state. Without a room there is no destruction
 * to wait for, so these buttons load the scene or search for a table at once. Hub calls run as
 * flows, and their completion codes serve to report failures.
 */
#include "table/LeaveFlow.h"

#include "core/ResLoder.h"
#include "engine/Delay.h"
#include "engine/Flows.h"
#include "engine/store/KeyValueStore.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "table/HubSend.h"
#include "table/LeaveRules.h"
#include "table/SeatView.h"
#include "table/TableView.h"
#include "table/pages/GamePages.h"
#include "table/pages/ResultPage.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

namespace {

const QString kAddCashKey = u"GameJumpAddCashRoomInfo"_s;
const QString kRechargeEvent = u"to_recharge_gameScene"_s;
const QString kModify = u"{ type = modify }"_s;

} // namespace

// The room and leaveState are held by reference, so changes made by their owner are seen here;
// both must outlive this object.
LeaveFlow::LeaveFlow(SeatView& seats, TableView& table, GamePages& pages,
    const std::shared_ptr<RegularRoom>& room, int& leaveState, engine::Flows& flows)
    : _seats(seats)
    , _table(table)
    , _pages(pages)
    , _room(room)
    , _leaveState(leaveState)
    , _flows(flows)
{
}

void LeaveFlow::rememberRoom(const RegularRoom& room)
{
    // Copied because a search can run when the room is already gone. Until this has been called, a
    // search would ask for GameType::None and mode 0.
    _lastType = room.type();
    _lastMode = room.mode();
}

void LeaveFlow::onLeaveBtnClick()
{
    if (!_room) {
        ResLoder::loadScene(u"hall"_s);
        return;
    }
    leaveTable(LeaveToHall);
}

void LeaveFlow::onAddCashClick()
{
    if (!_room) {
        Constants::native().googleEvent(kRechargeEvent, kModify);
        ResLoder::loadRecharge(1);
        return;
    }
    leaveTable(LeaveToAddCash);
}

void LeaveFlow::leaveTable(int state)
{
    // Set before anything is sent, so that onRoomDestroy finds the destination however soon the
    // room goes.
    _leaveState = state;
    // Relies on the numeric order of RoomState: in states below Playing the leave goes out
    // unforced and without a question.
    if (_room->state() < RoomState::Playing) {
        _flows.spawn(u"leave"_s, sendLeave(false));
        return;
    }
    if (LeaveRules::leavesWithoutAsking(Constants::world(), _room.get())) {
        _flows.spawn(u"leave"_s, sendLeave(true));
        return;
    }
    // The state is already set while the question is open, so a refusal has to put it back;
    // otherwise a later destruction of the room would still carry the player away.
    PlayerMessage::ask(
        LeaveRules::runningLeaveText(
            *_room, Constants::world(), state == LeaveToAddCash, _table.scoreText.text()),
        [this] { _flows.spawn(u"leave"_s, sendLeave(true)); },
        [this] { _leaveState = StayAtTable; });
}

void LeaveFlow::onSwitchBtnClick()
{
    // A switch asks no question and is sent with force in whatever state the room is.
    _leaveState = LeaveToSwitch;
    if (!_room) {
        _seats.cleanupSeats();
        _flows.spawn(u"find room"_s, sendFindRoom(_lastType, _lastMode));
        return;
    }
    _flows.spawn(u"leave"_s, sendLeave(true));
}

engine::Task<> LeaveFlow::sendLeave(bool force)
{
    QCoro::Task<int> sent = Constants::world().trigger_leave("leave", force);
    const int completion = co_await std::move(sent);
    if (hubSent(completion, u"leave"_s, Constants::i18n().text(u"text_table_leave_failed"_s)))
        co_return;
    // Nothing was sent: a later destruction of the room (a reconnection) must not act on a
    // leave the server never heard of.
    _leaveState = StayAtTable;
}

engine::Task<> LeaveFlow::sendFindRoom(int type, int mode)
{
    QCoro::Task<int> sent = Constants::world().trigger_findRoom("findRoom", type, mode, true);
    const int completion = co_await std::move(sent);
    hubSent(completion, u"findRoom"_s, UNSTABLE_NETWORK);
}

void LeaveFlow::ready()
{
    _flows.spawn(u"ready"_s, sendReady());
}

engine::Task<> LeaveFlow::sendReady()
{
    QCoro::Task<int> sent = Constants::world().trigger_ready("ready");
    const int completion = co_await std::move(sent);
    hubSent(completion, u"ready"_s, UNSTABLE_NETWORK);
}

void LeaveFlow::markSeriesOver()
{
    _leaveState = SeriesOver;
}

void LeaveFlow::onRoomDestroy()
{
    switch (_leaveState) {
    case LeaveToHall:
        ResLoder::loadScene(u"hall"_s);
        break;
    case LeaveToSwitch:
        _seats.cleanupSeats();
        _table.resetTable();
        _flows.spawn(u"find room"_s, sendFindRoom(_lastType, _lastMode));
        break;
    case LeaveToAddCash:
        Constants::store().set(kAddCashKey, kAddCashKey);
        Constants::native().googleEvent(kRechargeEvent, kModify);
        Constants::native().facebookEvent(kRechargeEvent);
        ResLoder::loadRecharge(1);
        break;
    // StayAtTable and SeriesOver end here: the player stays in the scene when the room goes.
    default:
        break;
    }
}

void LeaveFlow::onContinueBtnClick()
{
    // A Points room goes straight to ready; other types, and a missing room, open the total page
    // after 0.3 seconds.
    if (_room && _room->type() == GameType::Points) {
        ready();
        return;
    }
    _flows.spawn(u"total page"_s, openTotalLater());
}

engine::Task<> LeaveFlow::openTotalLater()
{
    co_await engine::delay(0.3);
    _pages.openPage(u"total"_s);
}

void LeaveFlow::onPlayAgainBtnClick()
{
    _seats.cleanupSeats();
    // The finished series' last hand and result page go with its seats: nothing of the old
    // table stays on screen while the new one is found.
    _table.resetTable();
    _pages.resultPage->close();
    _flows.spawn(u"find room"_s, sendFindRoom(_lastType, _lastMode));
}
