/*
 * Routes the events of the room and the avatars to the table's views and flows. bindRoom shows the
 * room as it stands and subscribes to it, bindAvatar follows the properties of one avatar, and
 * bindMe adds the deal and the draws of the player's own. The listeners registered here go through
 * guarded, which drops calls once this object has ended. Coroutine tasks are handed to _flows,
 * while the rest are plain calls.
 */
#include "table/RoomSync.h"

#include "engine/Flows.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "table/LeaveFlow.h"
#include "table/MenuView.h"
#include "table/RoomInfoView.h"
#include "table/RoundFlow.h"
#include "table/SeatView.h"
#include "table/TablePaths.h"
#include "table/TableReview.h"
#include "table/TableView.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;
using namespace TablePaths;

namespace {

// A value that is not a number, null included, counts as 0; a fraction is cut off, so 2.7 gives 2.
int asInt(const nlohmann::json& value)
{
    return value.is_number() ? value.get<int>() : 0;
}

} // namespace

// The wrapper holds only a weak reference to _life, which expires with this object, so the call
// returns before f can use its captured this. _life must not be shared with anyone else: a second
// owner would keep the listeners running after the end.
template <class F> auto RoomSync::guarded(F f)
{
    return [life = std::weak_ptr<char>(_life), f](const auto&... args) {
        if (!life.expired())
            f(args...);
    };
}

// _room refers to the caller's pointer instead of copying it: a room set or cleared later is seen
// here, and that pointer has to outlive this object.
RoomSync::RoomSync(const engine::Node& scene, SeatView& seats, TableView& table, RoomInfoView& info,
    TableReview& review, RoundFlow& round, LeaveFlow& leave,
    const std::shared_ptr<RegularRoom>& room, engine::Flows& flows)
    : _seats(seats)
    , _table(table)
    , _info(info)
    , _review(review)
    , _round(round)
    , _leave(leave)
    , _room(room)
    , _flows(flows)
    , _balanceText(scene.child(pBalance))
    , _meNameText(scene.child(pMeName))
    , _scoreBtn(scene.child(pScore))
{
}

void RoomSync::showWorld(const RumWorld& world)
{
    // Without a room in the world this passes false, so the balance and the score button show.
    showRoomKind(world.room && world.room->type() == GameType::Points);
    if (world.profile)
        _meNameText.setText(QString::fromStdString(world.profile->name));
}

void RoomSync::showRoomKind(bool points)
{
    // The parent is hidden, so whatever else stands around the balance text goes with it.
    _balanceText.parent().setVisible(!points);
    _scoreBtn.setVisible(!points);
}

void RoomSync::onRoomDestroy()
{
    _scoreBtn.hide();
}

// --- the room -----------------------------------------------------------------------------

void RoomSync::bindRoom(const std::shared_ptr<RegularRoom>& regular)
{
    _leave.rememberRoom(*regular);
    _info.bindViewData(*regular);
    _seats.updateTableSize(regular->t_size());
    // In the countdown there is only the table to show; in a later state a deal is under way, and
    // restoreBattlleInfo rebuilds it from the room's data. The comparison relies on the numeric
    // order of the RoomState values.
    if (regular->state() == RoomState::CountDown)
        _table.getNode().show();
    if (regular->state() > RoomState::CountDown)
        _round.restoreBattlleInfo();
    // Subscribed after the restore, so nothing the restore does to the room comes back through
    // these listeners. The present state is passed on directly below.
    subscribeRoom(regular);
    _review.watchRoom(regular);
    _round.onRoomStateChange(regular->state());
    showRoomKind(regular->type() == GameType::Points);
}

void RoomSync::subscribeRoom(const std::shared_ptr<RegularRoom>& r)
{
    r->onModifyEvent(
        "state", guarded([this](const nlohmann::json& v) { _round.onRoomStateChange(asInt(v)); }));
    r->onModifyEvent(
        "f_id", guarded([this](const nlohmann::json& v) { _seats.updateFirstId(asInt(v)); }));
    r->onModifyEvent(
        "c_id", guarded([this](const nlohmann::json& v) { _round.onCurrentIdChange(asInt(v)); }));
    r->onModifyEvent("round", guarded([this](const nlohmann::json&) { onRoundChange(); }));
    // Read as a double and not through asInt, so that a fraction of the time survives.
    r->onModifyEvent("timer_cd", guarded([this](const nlohmann::json& v) {
        _seats.updateTimerCd(v.is_number() ? v.get<double>() : 0);
    }));
    r->onTriggerEvent_Room_Grab("grab", guarded([this](int id, int from) {
        _flows.spawn(u"other draw"_s, _table.onUserGrab(id, from));
    }));
    r->onTriggerEvent_Room_Discard(
        "discard", guarded([this](int id, int card) { _table.onUserDiscard(id, card); }));
    r->onTriggerEvent_Room_Finish(
        "finish", guarded([this](int id, const RoundFlow::Groups& cards, int card) {
            _round.onUserFinish(id, cards, card);
        }));
    r->onTriggerEvent_Room_Commit("commit", guarded([this](int id, const RoundFlow::Groups& cards) {
        _round.onUserDeclare(id, cards);
    }));
    r->onTriggerEvent_Room_Report("report",
        guarded(
            [this](const std::vector<BattleResult>& results) { _round.onBattleReport(results); }));
    r->onTriggerEvent_Room_Result(
        "result", guarded([this](const std::vector<BattleResult>& results) {
            // True comes back only for a room that is not a Points room; a Points deal leaves the
            // series unmarked.
            if (_round.onBattleResult(results))
                _leave.markSeriesOver();
        }));
}

void RoomSync::onRoundChange()
{
    // The name holds the round number in Pool and Deals rooms, so the panel is bound again.
    if (_room)
        _info.bindViewData(*_room);
}

// --- the avatars --------------------------------------------------------------------------

void RoomSync::bindAvatar(const std::shared_ptr<Avatar>& avatar)
{
    // The listeners capture the id and not the shared pointer: an avatar that stored its own
    // pointer in its listeners would never be freed. The handlers look the avatar up again where
    // they need it.
    const int id = avatar->id();
    avatar->onModifyEvent("a_state",
        guarded([this, id](const nlohmann::json& v) { onUserAStateChange(id, asInt(v)); }));
    avatar->onModifyEvent("b_state",
        guarded([this, id](const nlohmann::json& v) { onUserBStateChange(id, asInt(v)); }));
    avatar->onModifyEvent(
        "turn", guarded([this, id](const nlohmann::json& v) { onUserTurnChange(id, asInt(v)); }));
    avatar->onModifyEvent(
        "coin", guarded([this, id](const nlohmann::json& v) { onUserCoinChange(id, asInt(v)); }));
}

void RoomSync::bindMe(const std::shared_ptr<Avatar>& avatar)
{
    if (avatar->b_state() == BattleState::NotReady)
        _leave.ready();
    avatar->onTriggerEvent_Avatar_Start("start",
        guarded([this](const std::optional<std::vector<TossItem>>& toss,
                    const std::vector<int>& cards, const std::vector<int>& openCards, int joker) {
            _flows.spawn(u"deal"_s, _round.onBattleStart(toss, cards, openCards, joker));
        }));
    avatar->onTriggerEvent_Avatar_Grab(
        "grab", guarded([this](int, int card) { _table.onMeGrab(card); }));
    _review.watchMe(avatar);
    _meNameText.setText(QString::fromStdString(avatar->shortName()));
    // Coin, name and buttons are filled from the avatar's present values; the listeners from
    // bindAvatar serve the later coin and state changes.
    onUserCoinChange(avatar->id(), avatar->coin());
    _table.getMenu()->onMeStateChange(avatar->b_state());
}

void RoomSync::onUserAStateChange(int id, int state)
{
    // The seat takes both states but the event brings one, so the other is read from the avatar,
    // with a default when the world does not know the id.
    const Avatar* avatar = Constants::world().avatar(id);
    _seats.updateUserStates(id, state, avatar ? avatar->b_state() : BattleState::NotReady);
}

void RoomSync::onUserBStateChange(int id, int state)
{
    const RumWorld& world = Constants::world();
    if (world.isMe(id)) {
        _table.getMenu()->onMeStateChange(state);
        // A drop changes what the hand costs and what the player may do: the score label and
        // the buttons follow.
        _table.updateMasks = true;
        _table.updateMenus = true;
    }
    const Avatar* avatar = world.avatar(id);
    _seats.updateUserStates(id, avatar ? avatar->a_state() : ActiveState::Online, state);
}

void RoomSync::onUserTurnChange(int id, int turn)
{
    (void)turn;
    const Avatar* avatar = Constants::world().avatar(id);
    // The turn's value plays no part: only an avatar in LeftDropped has its seat written again,
    // with the states it already holds.
    if (avatar && avatar->b_state() == BattleState::LeftDropped)
        _seats.updateUserStates(id, avatar->a_state(), BattleState::LeftDropped);
}

void RoomSync::onUserCoinChange(int id, int coin)
{
    const RumWorld& world = Constants::world();
    // The amounts shown here are the player's own, so the coins of other avatars are ignored.
    if (!world.isMe(id) || !_room)
        return;
    const QString text = _room->isPracticeMode() ? Constants::i18n().text(u"text_level_0"_s)
                                                 : MoneyText::fromPaise(coin);
    // showRoomKind hides the balance in a Points room, so the amount goes to mSeat() there.
    if (_room->type() == GameType::Points)
        _seats.mSeat().updatePoints(text);
    else
        _balanceText.setText(text);
}
