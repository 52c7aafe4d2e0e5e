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
#include "table/MenuView.h"
#include "table/PokerView.h"
#include "table/RoomInfoView.h"
#include "table/SeatView.h"
#include "table/StatusBar.h"
#include "table/TablePaths.h"
#include "table/TablePictures.h"
#include "table/TableReview.h"
#include "table/TableView.h"
#include "table/TossView.h"
#include "table/pages/GamePages.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;
using namespace TablePaths;

namespace {

const QString kCards = u"cards"_s;

int asInt(const nlohmann::json& value)
{
    return value.is_number() ? value.get<int>() : 0;
}

} // namespace

template <class F> auto GameScene::guarded(F f)
{
    return [life = std::weak_ptr<char>(_life), f](const auto&... args) {
        if (!life.expired())
            f(args...);
    };
}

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
    _tableView->setDeckView(_deckView.get());
    _tableView->setSeatView(_seatView.get());
    _cdToastView = std::make_unique<CdToastView>(scene.child(pCdToast));
    pageRoot = scene.child(pPanels);
    _pages = std::make_unique<GamePages>(pageRoot);
    _tableView->setResultPage(_pages->resultPage);
    _review = std::make_unique<TableReview>(*_pages, *_tableView, Constants::dataDir());
    netIcon = scene.child(pNetIcon);
    netText = scene.child(pLatency);
    timeText = scene.child(pTime);
    _statusBar = std::make_unique<StatusBar>(timeText, netIcon, netText);
    balanceText = scene.child(pBalance);
    meNameText = scene.child(pMeName);
    _declareView = scene.child(pDeclare);
    // A declaration that did not go through: the declare toast comes back while it still may.
    _tableView->onDeclareFailed = [this] {
        const auto& world = Constants::world();
        if (world.room && world.room->state() == RoomState::Declaring && world.avat
            && world.avat->b_state() == BattleState::Playing)
            _declareView.show();
    };
    historyCardsNode = scene.child(pHistory);
    historyCardsRoot = historyCardsNode.child(pHistoryContent);
    _history = std::make_unique<HistoryCards>(historyCardsNode, historyCardsRoot);
    tossNode = scene.child(pToss);
    openBtn = scene.child(pOpen);
    scoreBtn = scene.child(pScore);
    // Resolved here so that a scene without them fails at once, naming the path.
    scene.child(pAddCash);
    scene.child(pLeave);
    scene.child(pSetting);
    scene.child(pDeclareBtn);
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
    for (const QString& path : TableReview::elementPaths())
        paths.append(pPanels + u'/' + path);
    for (const char* name : { "toast_toss/text_label", "icon_glow" })
        paths.append(pToss + u'/' + QLatin1String(name));
    for (const char* name : { "label_score/text_value", "avat/view_cd/text_cd",
             "avat/view_cd/prog_cd", "avat/view_head/mask/img", "avat/icon_deal" })
        paths.append(pMeSeat + u'/' + QLatin1String(name));
    return paths;
}

void GameScene::start()
{
    ResLoder::changeLand();
    const engine::Node scene = root();
    scene.child(pAddCash).onClick([this] { onAddCashClick(); });
    scene.child(pLeave).onClick([this] { onLeaveBtnClick(); });
    scene.child(pSetting).onClick([this] { onSettingsBtnClick(); });
    openBtn.onClick([this] { showHistoryCards(); });
    scoreBtn.onClick([this] { onScoreBtnClick(); });
    scene.child(pDeclareBtn).onClick([this] { onDeclareBtnClick(); });
    MenuView* menu = _tableView->getMenu();
    menu->sortBtn.onClick([this] { _tableView->onSortBtnClick(); });
    menu->bestBtn.onClick([this] { _tableView->onBestBtnClick(); });
    menu->dropBtn.onClick([this] { _tableView->onDropBtnClick(); });
    menu->finishBtn.onClick([this] { _tableView->onFinishBtnClick(); });
    menu->groupBtn.onClick([this] { _tableView->onGroupBtnClick(); });
    menu->discardBtn.onClick([this] { _tableView->onDiscardBtnClick(); });
    engine::Node table = _tableView->getNode();
    PokerView::AddTriggersListener(
        table, PokerView::PointerDown, [this](const auto& e) { _tableView->onTouchStart(e); });
    PokerView::AddTriggersListener(
        table, PokerView::PointerUp, [this](const auto& e) { _tableView->onTouchEnd(e); });
    PokerView::AddTriggersListener(
        table, PokerView::Drag, [this](const auto& e) { _tableView->onTouchMove(e); });

    auto& bus = Constants::EventBus();
    auto on = [&](const QString& name, std::function<void(const std::any&)> handler) {
        _busSubscriptions.emplace_back(
            bus, name, EventListener(this, name.toStdString(), std::move(handler)));
    };
    on(u"world_create"_s, [this](const std::any& e) {
        if (const auto* entity = std::any_cast<std::shared_ptr<EntityBase>>(&e))
            onEntityCreateEvent(*entity, false);
    });
    on(u"world_destroy"_s, [this](const std::any& e) {
        if (const auto* entity = std::any_cast<std::shared_ptr<EntityBase>>(&e))
            onEntityDestroyEvent(*entity);
    });
    on(u"continue_btn"_s, [this](const std::any&) { onContinueBtnClick(); });
    on(u"leave_btn"_s, [this](const std::any&) { onLeaveBtnClick(); });
    on(u"play_again_btn"_s, [this](const std::any&) { onPlayAgainBtnClick(); });
    on(u"SWITCHTABLE"_s, [this](const std::any&) { onSwitchBtnClick(); });

    RumWorld& world = Constants::world();
    const bool points = world.room && world.room->type() == GameType::Points;
    balanceText.parent().setVisible(!points);
    // A Points deal stands alone; Pool and Deals keep a sheet of the series' rounds.
    scoreBtn.setVisible(!points);
    if (world.profile)
        meNameText.setText(QString::fromStdString(world.profile->name));
    reportFirstEntry();

    // Replay what the world already holds: the room first, then its avatars.
    std::vector<std::shared_ptr<EntityBase>> entities;
    for (const auto& [id, entity] : world.entities())
        entities.push_back(entity);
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
    if (world.room->isPracticeMode())
        key = u"first_enter_practice"_s;
    else if (world.room->type() == GameType::Deals)
        key = u"first_enter_deals"_s;
    else if (world.room->type() == GameType::Pool)
        key = u"first_enter_pool"_s;
    else
        key = u"first_enter_point"_s;
    auto& store = Constants::store();
    if (!store.get(key).isEmpty())
        return;
    Constants::native().googleEvent(key, u"{ type = modify }"_s);
    Constants::native().facebookEvent(key);
    store.set(key, key);
}

// --- entities -----------------------------------------------------------------------------

void GameScene::onEntityCreateEvent(const std::shared_ptr<EntityBase>& entity, bool old)
{
    RumWorld& world = Constants::world();
    if (auto regular = std::dynamic_pointer_cast<RegularRoom>(entity))
        updateRoom(regular);
    if (auto avatar = std::dynamic_pointer_cast<Avatar>(entity)) {
        subscribeAvatar(avatar);
        if (world.isMe(avatar->id()))
            updateMeAvat(avatar);
        avatQueue.push_back(avatar);
    }
    if (!world.room)
        return;
    for (const auto& avatar : avatQueue)
        _seatView->join(avatar, !old);
    avatQueue.clear();
}

void GameScene::subscribeAvatar(const std::shared_ptr<Avatar>& avatar)
{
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

void GameScene::updateMeAvat(const std::shared_ptr<Avatar>& avatar)
{
    if (avatar->b_state() == BattleState::NotReady)
        flows.spawn(u"ready"_s, sendReady());
    avatar->onTriggerEvent_Avatar_Start("start",
        guarded([this](const std::optional<std::vector<TossItem>>& toss,
                    const std::vector<int>& cards, const std::vector<int>& openCards, int joker) {
            flows.spawn(u"deal"_s, onBattleStart(toss, cards, openCards, joker));
        }));
    avatar->onTriggerEvent_Avatar_Grab(
        "grab", guarded([this](int, int card) { _tableView->onMeGrab(card); }));
    _review->watchMe(avatar);
    meNameText.setText(QString::fromStdString(avatar->shortName()));
    onUserCoinChange(avatar->id(), avatar->coin());
    _tableView->getMenu()->onMeStateChange(avatar->b_state());
}

void GameScene::updateRoom(const std::shared_ptr<RegularRoom>& regular)
{
    room = regular;
    _lastType = regular->type();
    _lastMode = regular->mode();
    _infoView->bindViewData(*regular);
    _seatView->updateTableSize(regular->t_size());
    if (regular->state() == RoomState::CountDown)
        _tableView->getNode().show();
    if (regular->state() > RoomState::CountDown)
        restoreBattlleInfo();
    subscribeRoom(regular);
    _review->watchRoom(regular);
    onRoomStateChange(regular->state());
    const bool points = regular->type() == GameType::Points;
    balanceText.parent().setVisible(!points);
    // A Points deal stands alone; Pool and Deals keep a sheet of the series' rounds.
    scoreBtn.setVisible(!points);
}

void GameScene::subscribeRoom(const std::shared_ptr<RegularRoom>& r)
{
    r->onModifyEvent(
        "state", guarded([this](const nlohmann::json& v) { onRoomStateChange(asInt(v)); }));
    r->onModifyEvent(
        "f_id", guarded([this](const nlohmann::json& v) { _seatView->updateFirstId(asInt(v)); }));
    r->onModifyEvent(
        "c_id", guarded([this](const nlohmann::json& v) { onCurrentIdChange(asInt(v)); }));
    r->onModifyEvent("round", guarded([this](const nlohmann::json&) { onRoundChange(); }));
    r->onModifyEvent("timer_cd", guarded([this](const nlohmann::json& v) {
        _seatView->updateTimerCd(v.is_number() ? v.get<double>() : 0);
    }));
    r->onTriggerEvent_Room_Grab("grab", guarded([this](int id, int from) {
        flows.spawn(u"other draw"_s, _tableView->onUserGrab(id, from));
    }));
    r->onTriggerEvent_Room_Discard(
        "discard", guarded([this](int id, int card) { _tableView->onUserDiscard(id, card); }));
    r->onTriggerEvent_Room_Finish("finish",
        guarded([this](int id, const Groups& cards, int card) { onUserFinish(id, cards, card); }));
    r->onTriggerEvent_Room_Commit(
        "commit", guarded([this](int id, const Groups& cards) { onUserDeclare(id, cards); }));
    r->onTriggerEvent_Room_Report("report",
        guarded([this](const std::vector<BattleResult>& results) { onBattleReport(results); }));
    r->onTriggerEvent_Room_Result("result",
        guarded([this](const std::vector<BattleResult>& results) { onBattleResult(results); }));
}

void GameScene::onEntityDestroyEvent(const std::shared_ptr<EntityBase>& entity)
{
    if (std::dynamic_pointer_cast<RegularRoom>(entity)) {
        if (entity == room)
            onRoomDestroy();
        return;
    }
    auto avatar = std::dynamic_pointer_cast<Avatar>(entity);
    if (!avatar)
        return;
    const auto& profile = Constants::userProfile();
    const auto& worldProfile = Constants::world().profile;
    const int me = profile ? profile->uid : (worldProfile ? worldProfile->uid : -1);
    if (avatar->uid() != me)
        _seatView->leave(avatar);
}

bool GameScene::onKey(engine::Key key)
{
    return _pages->onKey(key);
}
