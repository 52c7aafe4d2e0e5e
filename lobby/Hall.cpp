/*
 * Runs the lobby scene. start() wires the buttons and bus events, draws what the caches already
 * hold and spawns the start flow; after that update() gives queued pages their turn, drives the
 * game-server connection and checks it once after 20 seconds. Profile data lives in
 * UserApi::userProfileCache, not in the controller, and the profile event redraws the panels from
 * that cache. Button handlers that need a connection or cached data test for it first, then open a
 * page or change the scene. The table is entered when the bus announces a created entity that is a
 * room.
 */
#include "lobby/Hall.h"

#include "api/GameApi.h"
#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "core/util/SoundMgr.h"
#include "engine/Delay.h"
#include "lobby/Daily.h"
#include "lobby/FirstRecharge.h"
#include "lobby/HallPages.h"
#include "lobby/HallReports.h"
#include "lobby/Message.h"
#include "lobby/ProfilePage.h"
#include "lobby/Retry.h"
#include "lobby/RoomListView.h"
#include "lobby/TopPanel.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "world/GameCodes.h"
#include "world/RoomBase.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

namespace {

const QString pageRootPath = u"page_root"_s;
const QString playerInfoPath = u"playerInfo"_s;
const QString roomViewPath = u"room_view"_s;
const QString gameBtnsPath = u"gameBtns"_s;
const QString bottomPath = u"Bottons"_s;
const QString onlinePath = u"totalOnline/count1"_s;
const QString messageRedPath = u"logout/message_btn/red"_s;
const QString waitText = u"Wait to obtain user information"_s;

const QString createEvent = u"world_create"_s;
const QString profileEvent = u"user_profile_update"_s;
const QString nameEvent = u"name_update"_s;
const QString imageEvent = u"uploadImageSuccess"_s;
const QString referrerEvent = u"GetInstallReferrerSuccess"_s;

// The pointer form of any_cast gives null instead of throwing, so an empty payload or one of
// another type, even a std::string, becomes an empty text.
QString anyText(const std::any& value)
{
    if (const auto* text = std::any_cast<QString>(&value))
        return *text;
    return {};
}

void click()
{
    Constants::soundMgr().playSoundEffectEvent(u"sounds_cl"_s);
}

} // namespace

// Members are built in the order of their declaration, so typeButtons and bottom have to stay
// declared before the nodes that are looked up through them.
Hall::Hall(const engine::SceneContext& context)
    : SceneController(context)
    , _hallPages(std::make_unique<HallPages>(root().child(pageRootPath)))
    , _topPanel(std::make_unique<TopPanel>(root().child(playerInfoPath)))
    , roomList(std::make_unique<RoomListView>(root().child(roomViewPath)))
    , typeButtons(root().child(gameBtnsPath))
    , pointBtn(typeButtons.child(u"Point_btn"_s))
    , poolBtn(typeButtons.child(u"Pool_btn"_s))
    , dealsBtn(typeButtons.child(u"Deal_btn"_s))
    , practice(typeButtons.child(u"Practice_btn"_s))
    , bottom(root().child(bottomPath))
    , onlineText(root().child(onlinePath))
    , _messageRed(bottom.child(messageRedPath))
{
    // The pages check theirs when they are built.
    for (const QString& path : sceneElementPaths())
        root().child(path);
}

Hall::~Hall()
{
    // The handlers are bound to this object, so the subscriptions end before the pages and panels
    // they touch are destroyed.
    _subscriptions.clear();
    Constants::EventBus().ClearObjectEvents();
}

// The page paths are relative to the page root, so they get its prefix to count from the scene
// root like the others.
QStringList Hall::elementPaths()
{
    QStringList paths = sceneElementPaths();
    for (const QString& path : HallPages::elementPaths())
        paths.append(pageRootPath + u'/' + path);
    return paths;
}

QStringList Hall::sceneElementPaths()
{
    QStringList paths { u"gameBtns/Point_btn"_s, u"gameBtns/Pool_btn"_s, u"gameBtns/Deal_btn"_s,
        u"gameBtns/Practice_btn"_s, u"playerInfo/headBG"_s, u"wallet_btn"_s, u"addcash_btn"_s,
        u"Bottons/logout/activity_btn"_s, u"Bottons/logout/message_btn"_s,
        u"Bottons/logout/support_btn"_s, u"Bottons/logout/setting_btn"_s,
        bottomPath + u'/' + messageRedPath, u"Bottons/logout/activity_btn/red"_s, onlinePath,
        u"MessageUI"_s };
    for (const QString& path : TopPanel::elementPaths())
        paths.append(playerInfoPath + u'/' + path);
    for (const QString& path : RoomListView::elementPaths())
        paths.append(roomViewPath + u'/' + path);
    return paths;
}

void Hall::start()
{
    ResLoder::changeLand();
    Constants::native().getfre();

    // The numbers are the game types handed on to showRoomList(): 1 for points, 2 for pool, 3 for
    // deals.
    pointBtn.onClick([this] { onTypeBtnClick(1); });
    poolBtn.onClick([this] { onTypeBtnClick(2); });
    dealsBtn.onClick([this] { onTypeBtnClick(3); });
    practice.onClick([this] { Practice(); });
    root().child(u"playerInfo/headBG"_s).onClick([this] { onProfileBtnClick(); });
    root().child(u"room_view/topPanel/back"_s).onClick([this] { hideRoomList(); });
    root().child(u"wallet_btn"_s).onClick([this] { onWalletBtnClick(); });
    bottom.child(u"logout/activity_btn"_s).onClick([this] { activityClick(); });
    bottom.child(u"logout/message_btn"_s).onClick([this] { onNotifiBtnClick(); });
    bottom.child(u"logout/support_btn"_s).onClick([this] { onFeedbackBtnClick(); });
    bottom.child(u"logout/setting_btn"_s).onClick([this] { onMoreBtnClick(); });
    root().child(u"addcash_btn"_s).onClick([this] { onAddCashBtnClick(); });
    root().child(u"room_view/topPanel/coin/addCoin"_s).onClick([this] { onAddCashBtnClick(); });

    // Subscribing comes before the start flow is spawned, so events raised while that flow runs
    // find their handlers.
    EventBus& bus = Constants::EventBus();
    _subscriptions.emplace_back(bus, createEvent, this, &Hall::onEntityCreateEvent);
    _subscriptions.emplace_back(bus, profileEvent, this, &Hall::onUserProfileUpdate);
    _subscriptions.emplace_back(bus, nameEvent, this, &Hall::onNameInput);
    _subscriptions.emplace_back(bus, imageEvent, this, &Hall::onUploadImageSuccess);
    _subscriptions.emplace_back(bus, referrerEvent, this, &Hall::onGetInstallReferrerSuccess);

    HallReports::firstLogin();
    // What the last lobby of this run knew, until the new replies arrive: never a blank panel.
    refreshPanels();
    if (GameApi::onlineData)
        onlineText.setText(QString::number(GameApi::onlineData->total));
    delayTime = 0;
    flows.spawn(u"start"_s, startStep());
}

void Hall::update(double dt)
{
    delayTime += static_cast<float>(dt);
    if (delayTime > connectCheckSeconds) {
        // Makes the check happen once per scene start. At this size neighbouring float values are
        // 64 apart, so adding a frame of about 0.016 seconds rounds back to the same number and
        // the limit is not reached again.
        delayTime = -1e9f;
        theout();
    }
    // queuePage() only puts a page in line; this call in each frame lets a waiting page open.
    _hallPages->showQueued();
    Constants::world().update();
}

// The pages get the key first and the room list sees only what they did not take, so one press of
// Back does not close both.
bool Hall::onKey(engine::Key key)
{
    if (_hallPages->onKey(key))
        return true;
    if (key == engine::Key::Back && roomList->node.isVisible()) {
        hideRoomList();
        return true;
    }
    return false;
}

void Hall::activityClick()
{
    click();
    const DailyActivity* activity = Daily::dailyActivity();
    // Anything but a completed cycle (count 0) opens the calendar, including a missing activity or
    // record.
    if (!activity || !activity->record || activity->record->count != 0) {
        _hallPages->openPage(u"daily"_s);
        return;
    }
    const auto& profile = UserApi::userProfileCache;
    const int createdAt = profile ? profile->created_at : 0;
    // Like FirstRecharge::isAutoShow(), this asks for days left and no deposit, but it also
    // requires a cached profile and ignores the once-a-day date, since the player pressed the
    // button.
    if (Constants::timeUtils().getFirstChargeDays(createdAt) > 0 && profile
        && profile->total_deposit == 0) {
        _hallPages->openPage(u"firstCharge"_s);
        return;
    }
    PlayerMessage::showText(u"text_activity_moment"_s);
}

void Hall::onTypeBtnClick(int type)
{
    click();
    // The connection is tested first, so its message is the one shown when the online data is
    // missing too.
    if (!Constants::world().connected()) {
        PlayerMessage::showText(u"text_connect"_s);
        return;
    }
    if (!GameApi::onlineData) {
        PlayerMessage::showText(u"text_fetching_table"_s);
        return;
    }
    roomList->node.show();
    roomList->showRoomList(type, false);
}

void Hall::Practice()
{
    click();
    _hallPages->openPage(u"practice"_s);
}

void Hall::hideRoomList()
{
    roomList->node.hide();
}

void Hall::onProfileBtnClick()
{
    // The page is filled from the cached profile, so a press before there is one does nothing.
    const auto& profile = UserApi::userProfileCache;
    if (!profile)
        return;
    click();
    _hallPages->openPage(u"profile"_s);
    _hallPages->profile().bindViewData(*profile);
}

void Hall::onEntityCreateEvent(const std::any& entity)
{
    // any_cast matches the exact stored type, so the sender has to post a
    // std::shared_ptr<EntityBase>; a shared_ptr to a derived class would not match. The dynamic
    // cast then lets only rooms change the scene.
    const auto* created = std::any_cast<std::shared_ptr<EntityBase>>(&entity);
    if (created && std::dynamic_pointer_cast<RoomBase>(*created))
        ResLoder::loadScene(u"GameScene"_s, 0);
}

void Hall::onUserProfileUpdate()
{
    checkMessage();
    refreshPanels();
}

void Hall::refreshPanels()
{
    // Without a cached profile the panels keep what they show.
    if (const auto& profile = UserApi::userProfileCache) {
        _topPanel->bindViewData(*profile);
        roomList->bindViewData(*profile);
    }
}

void Hall::checkMessage()
{
    // The dot follows the cache both ways: once the cache is empty, the next call hides it again.
    const bool waiting = !UserApi::messageCache.empty();
    _messageRed.setVisible(waiting);
    // On its own once per lobby visit, after the pages before it have closed.
    if (waiting)
        _hallPages->queuePage(u"message"_s);
}

void Hall::onNotifiBtnClick()
{
    _hallPages->message().openPage();
}

void Hall::onFeedbackBtnClick()
{
    Constants::native().showConversations();
}

void Hall::onMoreBtnClick()
{
    click();
    _hallPages->openPage(u"more"_s);
}

void Hall::openSetting()
{
    _hallPages->openPage(u"setting_page"_s);
}

void Hall::onNameInput(const std::any& payload)
{
    const QString name = anyText(payload);
    if (name.isEmpty())
        return;
    flows.spawn(u"upName"_s, onNameInputFlow(name));
}

// The text is taken by value because the coroutine then keeps its own copy; a reference to the
// handler's local variable would dangle after the first suspension. uploadImg() and updateRerrer()
// take theirs the same way.
engine::Task<> Hall::onNameInputFlow(QString name)
{
    // The cache and the profile page take the new name before the request, so the player sees it
    // without waiting for the server.
    if (UserApi::userProfileCache) {
        UserApi::userProfileCache->name = name.toStdString();
        _hallPages->profile().bindViewData(*UserApi::userProfileCache);
    }
    const auto reply = co_await UserApi::upName(name.toStdString());
    if (!reply.succ)
        PlayerMessage::show(
            Constants::i18n().text(u"text_Failed_name"_s) + QString::fromStdString(reply.msg));
}

void Hall::onUploadImageSuccess(const std::any& imageUrl)
{
    flows.spawn(u"uploadImg"_s, uploadImg(anyText(imageUrl)));
}

engine::Task<> Hall::uploadImg(QString img)
{
    co_await engine::delay(0.5);
    const auto reply = co_await UserApi::uploadImg(img.toStdString());
    // A success without data counts as a failure too, because the new image is read from the
    // reply's data.
    if (!reply.succ || !reply.data) {
        PlayerMessage::show(
            Constants::i18n().text(u"text_Failed_image"_s) + QString::fromStdString(reply.msg));
        co_return;
    }
    // The cache is tested here, after the waits, because it may have changed while the coroutine
    // was suspended.
    if (UserApi::userProfileCache) {
        UserApi::userProfileCache->img = reply.data->img;
        _hallPages->profile().bindViewData(*UserApi::userProfileCache);
    }
    // Only the profile page was filled directly; the top panel and the room list are redrawn
    // through onUserProfileUpdate().
    Constants::EventBus().Post(profileEvent);
}

void Hall::onGetInstallReferrerSuccess(const std::any& data)
{
    flows.spawn(u"updateRerrer"_s, updateRerrer(anyText(data)));
}

engine::Task<> Hall::updateRerrer(QString data)
{
    co_await UserApi::updateRerrer(data.toStdString());
}

bool Hall::walletGateOpen()
{
    // The document matters only when the state is not a legal one, and then a missing document
    // keeps the gate closed.
    const auto& kyc = WalletApi::userKycdocCache;
    return Config::isLegalState || (kyc && kyc->status == 200);
}

void Hall::leaveForWallet()
{
    Constants::currentType = GameType::None;
}

void Hall::onWalletBtnClick()
{
    click();
    if (!walletGateOpen()) {
        PlayerMessage::showText(u"text_illegal_state_confirm"_s);
        return;
    }
    if (!UserApi::userProfileCache) {
        PlayerMessage::show(waitText);
        return;
    }
    leaveForWallet();
    ResLoder::loadWallet("balance");
}

void Hall::onAddCashBtnClick()
{
    // The profile is tested before the gate, the reverse of onWalletBtnClick(): if both tests
    // fail, the player gets the wait text here and the legal-state text there.
    if (!UserApi::userProfileCache) {
        PlayerMessage::show(waitText);
        return;
    }
    if (!walletGateOpen()) {
        PlayerMessage::showText(u"text_illegal_state_confirm"_s);
        return;
    }
    leaveForWallet();
    ResLoder::loadRecharge();
}

// Reached from update() when the 20 seconds are over; a connected world makes it return without
// effect.
void Hall::theout()
{
    RumWorld& world = Constants::world();
    if (world.connected())
        return;
    // The callback captures nothing, so it does not depend on this controller still existing when
    // it runs.
    PlayerMessage::showText(
        u"text_lost_connection"_s, [] { ResLoder::loadScene(u"Loading"_s, 0); });
    world.disconnect();
}
