// GameScene: the work of every frame (seats, clock and latency, world, table, count-down toast)
// and the room's and avatars' property changes.
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "table/CdToastView.h"
#include "table/GameScene.h"
#include "table/MenuView.h"
#include "table/RoomInfoView.h"
#include "table/SeatView.h"
#include "table/StatusBar.h"
#include "table/TableReview.h"
#include "table/TableView.h"
#include "table/pages/GamePages.h"
#include "table/pages/ResultPage.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

#include <cmath>

using namespace Qt::StringLiterals;

// --- every frame ------------------------------------------------------------------------

int GameScene::netLevel(long long latencyMs)
{
    return StatusBar::netLevel(latencyMs);
}

void GameScene::update(double dt)
{
    _seatView->update(dt);
    _statusBar->update(dt, Constants::world());
    // The order matters: what this update changes is there for the table, the review and the
    // count-down in the same frame, while the seats and the status bar have already run.
    Constants::world().update();
    // A hidden table, as in the Waiting state, is not stepped.
    if (_tableView->getNode().isVisible())
        _tableView->_Update(dt);
    _review->update(room.get(), Constants::world().isMeTurn());
    _pages->update(dt);
    updateCountDown();
}

void GameScene::updateCountDown()
{
    if (!room)
        return;
    const auto& i18n = Constants::i18n();
    const int state = room->state();
    // Chosen anew each frame, because seats fill up without the timer changing; updateText drops a
    // repeated text.
    if (state == RoomState::Waiting) {
        // With every seat taken nobody is awaited to join, only to get ready.
        const bool full = static_cast<int>(Constants::world().avats.size()) >= room->t_size();
        _cdToastView->updateText(
            i18n.text(full ? u"text_Waiting_ready"_s : u"text_Waiting_join"_s));
    }
    const double cd = room->timer_cd();
    // The texts below depend on the timer, so they are rebuilt only when its value differs from
    // the last one seen.
    if (cd == timerCd)
        return;
    timerCd = cd;
    // Rounded up, so a started second counts in full: 2.1 shows 3, 0.2 shows 1, and 0 appears only
    // when the time is up.
    const int whole = static_cast<int>(std::ceil(cd));
    // The text names the deal to come: in round 2 with 4.3 s left it says deal 3 and 5 seconds.
    if (state == RoomState::NextDeal)
        _cdToastView->updateText(i18n.text(u"text_wait_Deal"_s) + QString::number(room->round() + 1)
            + i18n.text(u"text_will_start"_s) + QString::number(whole)
            + i18n.text(u"text_game_cd_end"_s));
    else if (state == RoomState::CountDown)
        _cdToastView->updateText(i18n.text(u"text_game_cd_begin"_s) + QString::number(whole)
            + i18n.text(u"text_game_cd_end"_s));
}

// --- room and avatar changes ------------------------------------------------------------

void GameScene::onRoomStateChange(int state)
{
    // The seats follow each state, including those for which the switch below does nothing.
    _seatView->updateRoomState(state);
    engine::Node table = _tableView->getNode();
    switch (state) {
    case RoomState::Waiting:
        _tableView->resetTable();
        table.hide();
        _cdToastView->node.show();
        _declareView.hide();
        break;
    case RoomState::CountDown:
        _tableView->resetTable();
        table.show();
        _cdToastView->node.show();
        _declareView.hide();
        break;
    case RoomState::Playing:
        _cdToastView->node.hide();
        _declareView.hide();
        // A result page left open from the previous deal would cover the new one.
        if (_pages->resultPage->isOpen())
            _pages->resultPage->close();
        break;
    // Has its own empty case to stay out of the default one, which would hide the declare view.
    case RoomState::Declaring:
        break;
    case RoomState::NextDeal:
        _tableView->resetTable();
        table.show();
        _declareView.hide();
        break;
    default:
        _declareView.hide();
        break;
    }
}

void GameScene::onCurrentIdChange(int id)
{
    // The change is dropped, not queued, so the current id has to be applied again once the deal
    // animation is over.
    if (deingAnim)
        return;
    _seatView->updateCurrentId(id);
    _tableView->updateCurrentId(id);
}

void GameScene::onRoundChange()
{
    if (room)
        _infoView->bindViewData(*room);
}

void GameScene::onUserAStateChange(int id, int state)
{
    // The seats take both states together, but the event brings one of them. The other is read
    // from the avatar, or NotReady stands in when the avatar is unknown; onUserBStateChange does
    // the same the other way round, with Online.
    const Avatar* avatar = Constants::world().avatar(id);
    _seatView->updateUserStates(id, state, avatar ? avatar->b_state() : BattleState::NotReady);
}

void GameScene::onUserBStateChange(int id, int state)
{
    const RumWorld& world = Constants::world();
    if (world.isMe(id)) {
        _tableView->getMenu()->onMeStateChange(state);
        // A drop changes what the hand costs and what the player may do: the score label and
        // the buttons follow.
        _tableView->updateMasks = true;
        _tableView->updateMenus = true;
    }
    const Avatar* avatar = world.avatar(id);
    _seatView->updateUserStates(id, avatar ? avatar->a_state() : ActiveState::Online, state);
}

void GameScene::onUserTurnChange(int id, int turn)
{
    (void)turn;
    const Avatar* avatar = Constants::world().avatar(id);
    // Writes the states again for an avatar that is LeftDropped, whatever the new turn value is;
    // for others a turn change does nothing here.
    if (avatar && avatar->b_state() == BattleState::LeftDropped)
        _seatView->updateUserStates(id, avatar->a_state(), BattleState::LeftDropped);
}

void GameScene::onUserCoinChange(int id, int coin)
{
    const RumWorld& world = Constants::world();
    // Other players' coins are not shown here, and without a room there is no game type to choose
    // the label by.
    if (!world.isMe(id) || !room)
        return;
    // Practice shows a fixed text in place of the amount; otherwise `coin` is taken as paise.
    const QString text = room->isPracticeMode() ? Constants::i18n().text(u"text_level_0"_s)
                                                : MoneyText::fromPaise(coin);
    // At a Points table the text goes to the player's own seat, in the other game types to the
    // balance label.
    if (room->type() == GameType::Points)
        _seatView->mSeat().updatePoints(text);
    else
        balanceText.setText(text);
}
