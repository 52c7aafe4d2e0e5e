/*
 * Runs the lobby's start as one coroutine that awaits its steps one after another. A step that
 * fails shows a message or hands its request to a background flow and then returns normally, so
 * the steps after it still run. Results travel through shared state: the fetches fill the caches
 * in UserApi, WalletApi and Config, and gameInit reads the profile from there to fill the views.
 * The page that opens on its own is chosen once the profile is known.
 */
#include "api/GameApi.h"
#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/Config.h"
#include "engine/Delay.h"
#include "lobby/Daily.h"
#include "lobby/FirstRecharge.h"
#include "lobby/Hall.h"
#include "lobby/HallPages.h"
#include "lobby/HallReports.h"
#include "lobby/Message.h"
#include "lobby/Retry.h"
#include "lobby/RoomListView.h"
#include "lobby/TopPanel.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

#include <algorithm>

// The lobby's start: the lobby information, the profile, the game server, the online counts,
// the device report and the inbox, in that order, and the pages that open on their own.

using namespace Qt::StringLiterals;

namespace {

// The daily bonus's red dot, under the bottom bar.
const QString activityRedPath = u"logout/activity_btn/red"_s;

// The online count of every room configuration with an entry in `items`: the first one's.
template <typename Config>
void applyOnline(std::vector<Config>& rooms, const std::vector<IOnlineItem>& items)
{
    // Matches a room's mode to an item's id. With items (3, 40) and (3, 55), a room of mode 3 gets
    // 40; a room without an item keeps the count it had.
    for (Config& room : rooms) {
        const auto it = std::find_if(items.begin(), items.end(),
            [&room](const IOnlineItem& item) { return item.id == room.mode; });
        if (it != items.end())
            room.online = it->num;
    }
}

engine::Task<bool> phoneInfoAccepted()
{
    const auto reply = co_await UserApi::uploadPhoneInfo(Config::userPhoneInfo);
    co_return reply.succ;
}

engine::Task<bool> readyPointAccepted()
{
    const auto reply = co_await UserApi::readyPoint();
    co_return reply.succ;
}

} // namespace

engine::Task<> Hall::startStep()
{
    if (Config::register_) {
        _hallPages->openPage(u"how"_s);
        co_await engine::delay(3.0);
        // Cleared after the delay, not before: HowToPlay::close does nothing while the flag is
        // set, which holds the page up for the three seconds.
        Config::register_ = false;
    }
    co_await gameInit();
}

engine::Task<> Hall::gameInit()
{
    // With a game type already chosen, its room list is shown before the first request, so the
    // player need not wait for the network to see it.
    if (Constants::currentType != GameType::None) {
        roomList->node.show();
        roomList->showRoomList(Constants::currentType, false);
    }
    co_await fetchLobbyInfo();
    // Must follow fetchLobbyInfo, since both write the profile cache and the later reply is the
    // one that stays.
    co_await fetchUserProfile();
    // The profile can come from either fetch: if the second one fails, the one delivered with the
    // lobby information is used. With neither, the views stay unbound and no page is queued.
    if (const auto& profile = UserApi::userProfileCache) {
        roomList->bindViewData(*profile);
        Constants::world().updateUserProfile(*profile);
        updateUserProfile(*profile);
        _topPanel->bindViewData(*profile);
        autoShowActivityPage();
    }
    // The connection control, which serves the whole app, opens the connection and signs in.
    Constants::EventBus().Post(u"world_connect"_s);
    co_await refreshOnlineData();
    co_await uploadPhoneInfo();
    if (GameApi::onlineData)
        onlineText.setText(QString::number(GameApi::onlineData->total));
    co_await getMessage();
    // Reached even when steps above have failed, so it means that the start has run through, not
    // that all its data arrived.
    _initialised = true;
}

engine::Task<> Hall::fetchLobbyInfo()
{
    const auto reply = co_await GameApi::getLobbyInfo();
    if (!reply.succ || !reply.data) {
        // The retry runs as a flow of its own and repeats this fetch alone; gameInit goes on
        // without waiting for it.
        PlayerMessage::showText(
            u"text_Failed_lobby"_s, [this] { flows.spawn(u"fetchLobbyInfo"_s, fetchLobbyInfo()); },
            true);
        co_return;
    }
    const LobbyInfo& info = *reply.data;
    Config::rechargeShowTip = info.showRechargePrompt;
    Config::battleNode = info.battleNode;
    UserApi::userProfileCache = info.profile;
    WalletApi::userKycdocCache = info.kycdoc;
    UserApi::dailyActivity = info.activityList;
}

engine::Task<> Hall::fetchUserProfile()
{
    const auto reply = co_await UserApi::getProfile();
    if (!reply.succ || !reply.data) {
        PlayerMessage::showText(
            u"text_Failed_profile"_s,
            [this] { flows.spawn(u"fetchUserProfile"_s, fetchUserProfile()); }, true);
        co_return;
    }
    // The pay mode is reset with a successful profile only; a failed fetch leaves both it and the
    // cache as they were.
    Config::payMode = "CASH";
    UserApi::userProfileCache = reply.data;
    // The value 1 marks a first deposit still to be reported. The event goes out first and the
    // server is told afterwards.
    if (reply.data->need_rbi == 1) {
        HallReports::firstRecharge(*reply.data);
        co_await startPoint();
    }
}

engine::Task<> Hall::startPoint()
{
    // The first try is awaited here. If it is refused, the resending moves to a separate flow so
    // that the lobby's start is not held up; it gets the function rather than a running task, so
    // it can make a new request.
    const bool accepted = co_await readyPointAccepted();
    if (!accepted)
        flows.spawn(u"startPoint"_s,
            Retry::resend(u"first-deposit acknowledgement"_s, &readyPointAccepted));
}

engine::Task<> Hall::refreshOnlineData()
{
    const auto reply = co_await GameApi::getOnlineData();
    if (!reply.succ || !reply.data) {
        PlayerMessage::showText(u"text_Failed_lobby"_s,
            [this] { flows.spawn(u"refreshOnlineData"_s, refreshOnlineData()); });
        co_return;
    }
    GameConfig& config = Config::gameConfig;
    // The three room lists are matched separately, each against its own part of the reply, so
    // equal ids in different game types do not mix.
    applyOnline(config.points_config, reply.data->point);
    applyOnline(config.pool_config, reply.data->pool);
    applyOnline(config.deals_config, reply.data->deal);
}

engine::Task<> Hall::uploadPhoneInfo()
{
    // Same pattern as startPoint: one awaited try, then resending in the background.
    const bool accepted = co_await phoneInfoAccepted();
    if (!accepted)
        flows.spawn(
            u"uploadPhoneInfo"_s, Retry::resend(u"phone information"_s, &phoneInfoAccepted));
}

engine::Task<> Hall::getMessage()
{
    const auto reply = co_await UserApi::getMessage();
    // On failure bindMessages is not reached, so its flag stays unset and an inbox built later
    // starts without rows.
    if (!reply.succ) {
        PlayerMessage::show(u"Get Notification Failed"_s);
        co_return;
    }
    checkMessage();
    _hallPages->bindMessages();
}

void Hall::updateUserProfile(const IUserModel& profile)
{
    Constants::world().updateUserProfile(profile);
    HallReports::player(profile);
}

void Hall::autoShowActivityPage()
{
    const DailyActivity* activity = Daily::dailyActivity();
    // The red dot is updated whether or not a page opens. Without an activity there is no record
    // to pass, hence nullopt.
    Daily::showGetTips(bottom.child(activityRedPath), activity ? activity->record : std::nullopt);
    // At most one page is queued, and the daily bonus goes before the first-recharge offer.
    if (Daily::isShow())
        _hallPages->queuePage(u"daily"_s);
    else if (FirstRecharge::isAutoShow())
        _hallPages->queuePage(u"firstCharge"_s);
}
