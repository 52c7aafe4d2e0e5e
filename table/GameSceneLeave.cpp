// GameScene: leaving, adding cash and switching tables in each room state, and where the player
// goes when the room entity is destroyed.
#include "core/ResLoder.h"
#include "engine/Delay.h"
#include "engine/store/KeyValueStore.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "registry/PlayerMessage.h"
#include "table/GameScene.h"
#include "table/HubSend.h"
#include "table/LeaveRules.h"
#include "table/SeatView.h"
#include "table/TableView.h"
#include "table/pages/GamePages.h"
#include "table/pages/ResultPage.h"
#include "world/GameCodes.h"
#include "world/PointRoom.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

namespace {

const QString kAddCashKey = u"GameJumpAddCashRoomInfo"_s;
const QString kRechargeEvent = u"to_recharge_gameScene"_s;
const QString kModify = u"{ type = modify }"_s;

void loadRecharge()
{
    ResLoder::loadRecharge(1);
}

} // namespace

QString GameScene::leaveAmount(double multi, int points)
{
    return LeaveRules::leaveAmount(multi, points);
}

void GameScene::onLeaveBtnClick()
{
    if (!room) {
        ResLoder::loadScene(u"hall"_s);
        return;
    }
    leaveTable(LeaveToHall);
}

void GameScene::onAddCashClick()
{
    if (!room) {
        Constants::native().googleEvent(kRechargeEvent, kModify);
        loadRecharge();
        return;
    }
    leaveTable(LeaveToAddCash);
}

void GameScene::leaveTable(int state)
{
    leaveState = state;
    if (room->state() < RoomState::Playing) {
        flows.spawn(u"leave"_s, sendLeave(false));
        return;
    }
    if (LeaveRules::leavesWithoutAsking(Constants::world(), room.get())) {
        flows.spawn(u"leave"_s, sendLeave(true));
        return;
    }
    PlayerMessage::ask(
        LeaveRules::runningLeaveText(
            *room, Constants::world(), state == LeaveToAddCash, _tableView->scoreText.text()),
        [this] { flows.spawn(u"leave"_s, sendLeave(true)); }, [this] { leaveState = StayAtTable; });
}

void GameScene::onSwitchBtnClick()
{
    leaveState = LeaveToSwitch;
    if (!room) {
        _seatView->cleanupSeats();
        flows.spawn(u"find room"_s, sendFindRoom(_lastType, _lastMode));
        return;
    }
    flows.spawn(u"leave"_s, sendLeave(true));
}

engine::Task<> GameScene::sendLeave(bool force)
{
    QCoro::Task<int> sent = Constants::world().trigger_leave("leave", force);
    const int completion = co_await std::move(sent);
    if (hubSent(completion, u"leave"_s, Constants::i18n().text(u"text_table_leave_failed"_s)))
        co_return;
    // Nothing was sent: a later destruction of the room (a reconnection) must not act on a
    // leave the server never heard of.
    leaveState = StayAtTable;
}

engine::Task<> GameScene::sendFindRoom(int type, int mode)
{
    QCoro::Task<int> sent = Constants::world().trigger_findRoom("findRoom", type, mode, true);
    const int completion = co_await std::move(sent);
    hubSent(completion, u"findRoom"_s, UNSTABLE_NETWORK);
}

engine::Task<> GameScene::sendReady()
{
    QCoro::Task<int> sent = Constants::world().trigger_ready("ready");
    const int completion = co_await std::move(sent);
    hubSent(completion, u"ready"_s, UNSTABLE_NETWORK);
}

void GameScene::onRoomDestroy()
{
    room.reset();
    scoreBtn.hide();
    timerCd = -1;
    // No table, no turn: the rings and the dealer mark end with the room.
    _seatView->updateRoomState(RoomState::Waiting);
    switch (leaveState) {
    case LeaveToHall:
        ResLoder::loadScene(u"hall"_s);
        break;
    case LeaveToSwitch:
        _seatView->cleanupSeats();
        _tableView->resetTable();
        flows.spawn(u"find room"_s, sendFindRoom(_lastType, _lastMode));
        break;
    case LeaveToAddCash:
        Constants::store().set(kAddCashKey, kAddCashKey);
        Constants::native().googleEvent(kRechargeEvent, kModify);
        Constants::native().facebookEvent(kRechargeEvent);
        loadRecharge();
        break;
    default:
        break;
    }
}

void GameScene::onContinueBtnClick()
{
    if (room && room->type() == GameType::Points) {
        flows.spawn(u"ready"_s, sendReady());
        return;
    }
    flows.spawn(u"total page"_s, openTotalLater());
}

engine::Task<> GameScene::openTotalLater()
{
    co_await engine::delay(0.3);
    _pages->openPage(u"total"_s);
}

void GameScene::onPlayAgainBtnClick()
{
    _seatView->cleanupSeats();
    // The finished series' last hand and result page go with its seats: nothing of the old
    // table stays on screen while the new one is found.
    _tableView->resetTable();
    _pages->resultPage->close();
    flows.spawn(u"find room"_s, sendFindRoom(_lastType, _lastMode));
}
