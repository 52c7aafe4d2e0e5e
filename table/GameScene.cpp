/*
 * Builds the table's views, then the parts that drive them, and feeds both the world's entities.
 * start connects the controls, subscribes to the bus and replays the entities the world already
 * holds, so early and late ones take the same path through onEntityCreateEvent. Avatars wait in
 * avatQueue until the world has a room. The parts work on the room, deingAnim and leaveState kept
 * here, so a change to one of these reaches beyond this class.
 */
#include "table/GameScene.h"

#include "core/ResLoder.h"
#include "core/events/EventBus.h"
#include "engine/Engine.h"
#include "engine/PainterImageProvider.h"
#include "engine/store/KeyValueStore.h"
#include "registry/Constants.h"
#include "table/CdToastView.h"
#include "table/DeckView.h"
#include "table/HistoryCards.h"
#include "table/LeaveFlow.h"
#include "table/LeaveRules.h"
#include "table/RoomInfoView.h"
#include "table/RoomSync.h"
#include "table/RoundFlow.h"
#include "table/SeatView.h"
#include "table/StatusBar.h"
#include "table/TableFrame.h"
#include "table/TablePaths.h"
#include "table/TablePictures.h"
#include "table/TableReview.h"
#include "table/TableView.h"
#include "table/TableWiring.h"
#include "table/TossView.h"
#include "table/pages/GamePages.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

#include <algorithm>
#include <any>
#include <functional>

using namespace Qt::StringLiterals;
using namespace TablePaths;

namespace {

const QString kCards = u"cards"_s;

} // namespace

GameScene::GameScene(const engine::SceneContext& context)
    : SceneController(context)
{
    addTablePictures(engine().commonPictures());
    const engine::Node scene = root();
    _seatView = std::make_unique<SeatView>(scene.child(pSeat), scene.child(pMeSeat));
    _tableView = std::make_unique<TableView>(
        scene.child(pTable), kCards, scene.child(pMeSeat), scene.child(pMenu));
    _tossView = std::make_unique<TossView>(scene.child(pToss), kCards, _seatView.get());
    _infoView = std::make_unique<RoomInfoView>(scene.child(pInfo));
    _deckView = std::make_unique<DeckView>(scene.child(pTable), kCards);
    // The deck is built after the table view and is therefore handed over here. The scene stays
    // the owner of both; the pointers passed around are borrowed.
    _tableView->setDeckView(_deckView.get());
    _tableView->setSeatView(_seatView.get());
    _cdToastView = std::make_unique<CdToastView>(scene.child(pCdToast));
    _pages = std::make_unique<GamePages>(scene.child(pPanels));
    _tableView->setResultPage(_pages->resultPage);
    _review = std::make_unique<TableReview>(*_pages, *_tableView, Constants::dataDir());
    _statusBar = std::make_unique<StatusBar>(
        scene.child(pTime), scene.child(pNetIcon), scene.child(pLatency));
    const engine::Node history = scene.child(pHistory);
    _history = std::make_unique<HistoryCards>(history, history.child(pHistoryContent));

    // The order of these parts is forced: each is given references to objects built above it, and
    // RoomSync needs both _round and _leave. They are declared after the views in the class, so
    // they are also destroyed before them.
    _round = std::make_unique<RoundFlow>(scene, *_seatView, *_tableView, *_deckView, *_tossView,
        *_cdToastView, *_pages, room, deingAnim, flows);
    _tableView->onDeclareFailed = [round = _round.get()] { round->onDeclareFailed(); };
    _leave = std::make_unique<LeaveFlow>(*_seatView, *_tableView, *_pages, room, leaveState, flows);
    _sync = std::make_unique<RoomSync>(
        scene, *_seatView, *_tableView, *_infoView, *_review, *_round, *_leave, room, flows);
    _wiring = std::make_unique<TableWiring>(
        scene, *_tableView, *_round, *_leave, *_pages, *_history, room);
    _frame = std::make_unique<TableFrame>(
        *_seatView, *_statusBar, *_tableView, *_review, *_pages, *_cdToastView, room);
}

GameScene::~GameScene()
{
    // The entities outlive the scene: their listeners on it go with it.
    for (const auto& [id, entity] : Constants::world().entities())
        entity->clearEvents();
}

QStringList GameScene::elementPaths()
{
    QStringList paths { pSeat, pMeSeat, pTable, pMenu, pToss, pInfo, pCdToast, pPanels, pNetIcon,
        pLatency, pTime, pBalance, pMeName, pDeclare, pHistory, pHistory + u'/' + pHistoryContent,
        pAddCash, pLeave, pSetting, pScore, pOpen, pDeclareBtn, u"MessageUI"_s };
    for (const char* name :
        { "btn_sort", "btn_best", "btn_drop", "btn_finish", "btn_group", "btn_discard" })
        paths.append(pMenu + u'/' + QLatin1String(name));
    for (const char* name : { "root_card", "root_mask", "deck_close", "deck_open", "card_joker",
             "slot_finish", "back_close", "back_open", "deck_aim", "block_card/text_label",
             "btn_switch", "slot_finish/back_glow", "back_close/back_glow", "back_open/back_glow" })
        paths.append(pTable + u'/' + QLatin1String(name));
    // These paths are relative to the panel root and get its prefix to become relative to the
    // scene.
    for (const QString& path : TableReview::elementPaths())
        paths.append(pPanels + u'/' + path);
    for (const char* name : { "toast_toss/text_label", "icon_glow" })
        paths.append(pToss + u'/' + QLatin1String(name));
    for (const char* name : { "label_score/text_value", "avat/view_cd/text_cd",
             "avat/view_cd/prog_cd", "avat/view_head/mask/img", "avat/icon_deal" })
        paths.append(pMeSeat + u'/' + QLatin1String(name));
    return paths;
}

int GameScene::netLevel(long long latencyMs)
{
    return StatusBar::netLevel(latencyMs);
}

QString GameScene::leaveAmount(double multi, int points)
{
    return LeaveRules::leaveAmount(multi, points);
}

void GameScene::start()
{
    ResLoder::changeLand();
    _wiring->connect();
    auto& bus = Constants::EventBus();
    // The handlers capture `this`, so their subscriptions are kept in a member and last no longer
    // than the scene.
    auto on = [&](const QString& name, std::function<void(const std::any&)> handler) {
        _busSubscriptions.emplace_back(
            bus, name, EventListener(this, name.toStdString(), std::move(handler)));
    };
    on(u"world_create"_s, [this](const std::any& e) {
        // The pointer form of any_cast gives null for another payload type, which is then ignored.
        // The type must match exactly: a shared_ptr<Avatar> in the event would not be recognised.
        if (const auto* entity = std::any_cast<std::shared_ptr<EntityBase>>(&e))
            onEntityCreateEvent(*entity, false);
    });
    on(u"world_destroy"_s, [this](const std::any& e) {
        if (const auto* entity = std::any_cast<std::shared_ptr<EntityBase>>(&e))
            onEntityDestroyEvent(*entity);
    });

    RumWorld& world = Constants::world();
    _sync->showWorld(world);
    reportFirstEntry();

    // Replay what the world already holds: the room first, then its avatars.
    std::vector<std::shared_ptr<EntityBase>> entities;
    // A copy of the shared pointers can be reordered and keeps each entity alive while its handler
    // runs.
    for (const auto& [id, entity] : world.entities())
        entities.push_back(entity);
    // Avatars keep their relative order: avatar 7, room 3, avatar 9 becomes room 3, avatar 7,
    // avatar 9. With the room in front, `room` is set before the first avatar is bound.
    std::stable_partition(entities.begin(), entities.end(),
        [](const auto& e) { return std::dynamic_pointer_cast<RegularRoom>(e) != nullptr; });
    for (const auto& entity : entities)
        onEntityCreateEvent(entity, true);
}

void GameScene::reportFirstEntry()
{
    const auto& world = Constants::world();
    if (!world.room)
        return;
    QString key;
    // Practice is tested first, so a practice room of the Deals or Pool type is still reported as
    // practice.
    if (world.room->isPracticeMode())
        key = u"first_enter_practice"_s;
    else if (world.room->type() == GameType::Deals)
        key = u"first_enter_deals"_s;
    else if (world.room->type() == GameType::Pool)
        key = u"first_enter_pool"_s;
    else
        key = u"first_enter_point"_s;
    auto& store = Constants::store();
    // A non-empty value marks the entry as reported. The key is stored as its own value below, so
    // each kind of game is reported once per store.
    if (!store.get(key).isEmpty())
        return;
    Constants::native().googleEvent(key, u"{ type = modify }"_s);
    Constants::native().facebookEvent(key);
    store.set(key, key);
}

void GameScene::update(double dt)
{
    _frame->update(dt);
}

bool GameScene::onKey(engine::Key key)
{
    return _pages->onKey(key);
}

// --- entities -----------------------------------------------------------------------------

void GameScene::onEntityCreateEvent(const std::shared_ptr<EntityBase>& entity, bool old)
{
    RumWorld& world = Constants::world();
    if (auto regular = std::dynamic_pointer_cast<RegularRoom>(entity)) {
        room = regular;
        _sync->bindRoom(regular);
    }
    if (auto avatar = std::dynamic_pointer_cast<Avatar>(entity)) {
        // The player's own avatar is bound twice over: as an avatar like the others, then as the
        // player.
        _sync->bindAvatar(avatar);
        if (world.isMe(avatar->id()))
            _sync->bindMe(avatar);
        avatQueue.push_back(avatar);
    }
    // Without a room the avatars stay queued. If avatars 1 and 2 come before the room, the room's
    // event seats both; avatar 3, coming later, is queued and seated within the same call.
    if (!world.room)
        return;
    // The flag comes from the event that empties the queue, so an avatar that waited is joined
    // with the room's `old`, not its own.
    for (const auto& avatar : avatQueue)
        _seatView->join(avatar, !old);
    avatQueue.clear();
}

void GameScene::onEntityDestroyEvent(const std::shared_ptr<EntityBase>& entity)
{
    if (std::dynamic_pointer_cast<RegularRoom>(entity)) {
        // The end of a room that is no longer the current one must not clear the table.
        if (entity == room)
            onRoomDestroy();
        return;
    }
    auto avatar = std::dynamic_pointer_cast<Avatar>(entity);
    if (!avatar)
        return;
    const auto& profile = Constants::userProfile();
    const auto& worldProfile = Constants::world().profile;
    // The uid comes from the user profile, else from the world's profile, else it is -1, which is
    // meant to match no avatar.
    const int me = profile ? profile->uid : (worldProfile ? worldProfile->uid : -1);
    // The player's own avatar keeps its seat when its entity goes.
    if (avatar->uid() != me)
        _seatView->leave(avatar);
}

void GameScene::onRoomDestroy()
{
    // Cleared first, so the calls below already find the scene without a room.
    room.reset();
    _sync->onRoomDestroy();
    _frame->forgetTimer();
    // No table, no turn: the rings and the dealer mark end with the room.
    _seatView->updateRoomState(RoomState::Waiting);
    // Comes last, once the table has been put into its roomless state, because leaveState decides
    // here where the player goes.
    _leave->onRoomDestroy();
}
