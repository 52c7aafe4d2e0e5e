/*
 * Fills one row of the room list and starts play from it. bindViewData compares the room's entry
 * fee with the cached balance to choose the button and background, then writes the columns by
 * variant. It also keeps the room and variant, which the click handlers use later, so it must run
 * before a play click. A seat request that succeeds stores the room's mode under lastPlayKey,
 * where the list finds it the next time it is shown.
 */
#include "lobby/RoomListItem.h"

#include "api/UserApi.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/Log.h"
#include "engine/store/KeyValueStore.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "registry/PlayerMessage.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString backgroundPath = u"Image"_s;
const QString gametypePath = u"column_1"_s;
const QString playerNumPath = u"column_2"_s;
const QString two = u"number2"_s;
const QString six = u"number6"_s;
const QString pointPath = u"column_3"_s;
const QString minEntryPath = u"column_4"_s;
const QString totalNumPath = u"column_5/number"_s;
const QString playPath = u"btns/btn_play"_s;
const QString rePlayPath = u"btns/btn_rePlay"_s;
const QString addCashPath = u"btns/btn_addCash"_s;

// Winnings count toward the entry fee as well as deposits; without a profile the balance is 0,
// which covers just rooms with no fee.
double balanceOf(const std::optional<IUserModel>& profile)
{
    return profile ? double(profile->deposit) + double(profile->winnings) : 0.0;
}

QString text(const QString& key)
{
    return Constants::i18n().text(key);
}

} // namespace

QString lastPlayKey(int type)
{
    switch (type) {
    case GameType::Points:
        return u"lastPlayPointsRoomMode"_s;
    case GameType::Pool:
        return u"lastPlayPoolRoomMode"_s;
    case GameType::Deals:
        return u"lastPlayDealsRoomMode"_s;
    default:
        // An unknown variant has no key and gets a null string.
        return {};
    }
}

RoomListItem::RoomListItem(engine::Node node)
    : node(std::move(node))
    , gametype(this->node.child(gametypePath))
    , playerNum(this->node.child(playerNumPath))
    , point(this->node.child(pointPath))
    , minEntry(this->node.child(minEntryPath))
    , totalNum(this->node.child(totalNumPath))
    , play(this->node.child(playPath))
    , rePlay(this->node.child(rePlayPath))
    , addCash(this->node.child(addCashPath))
{
    // Both play buttons do the same; they differ in which one bindViewData shows.
    play.onClick([this] { onPalyBtnClick(); });
    rePlay.onClick([this] { onPalyBtnClick(); });
    addCash.onClick([this] { onAddCashClick(); });
}

QStringList RoomListItem::elementPaths()
{
    return { backgroundPath, gametypePath, playerNumPath + u'/' + two, playerNumPath + u'/' + six,
        pointPath, minEntryPath, totalNumPath, playPath, rePlayPath, addCashPath };
}

void RoomListItem::bindViewData(const IRoomConfig& data, int type, int lastMode, int index)
{
    roomData = data;
    currentType = type;
    const double balance = balanceOf(UserApi::userProfileCache);
    const bool covered = balance >= data.entry_fee;
    // The fee of the configuration found by variant and mode goes before the one in the row's own
    // data, which is the fallback.
    const auto config = Config::getRoomConfig(type, data.mode);
    const double serviceFee = config ? config->service_fee : data.service_fee;

    // Sets the buttons for a room not played last; the block for lastMode below then swaps play
    // for rePlay.
    rePlay.hide();
    addCash.setVisible(!covered);
    play.setVisible(covered);
    const bool odd = index % 2 == 1;
    // Rows alternate by index, with a separate pair of pictures for rooms the balance does not
    // cover: a covered row 0 gets list_bg2, an uncovered row 1 gets list_bg3.
    node.child(backgroundPath)
        .setPicture(u"common"_s,
            covered ? (odd ? u"list_bg1"_s : u"list_bg2"_s)
                    : (odd ? u"list_bg3"_s : u"list_bg4"_s));
    if (lastMode == data.mode) {
        play.hide();
        // With too little balance the last played room shows addCash, as other rooms do.
        rePlay.setVisible(covered);
        addCash.setVisible(!covered);
    }

    const int size = RoomMode::tableSize(data.mode);
    playerNum.child(two).setVisible(size == 2);
    // Any size other than 2 shows the six-player mark.
    playerNum.child(six).setVisible(size != 2);

    const bool practice = RoomMode::isPractice(data.mode);
    const QString freeText = text(u"text_free"_s);
    switch (type) {
    case GameType::Points:
        gametype.setText(text(u"text_points"_s));
        // The two money columns change meaning: Points shows the point value and the entry fee,
        // while Pool and Deals show the entry fee and the prize after the service fee.
        point.setText(practice ? freeText : MoneyText::fromPaise(data.point_value));
        minEntry.setText(practice ? freeText : MoneyText::fromPaise(data.entry_fee));
        break;
    case GameType::Pool:
    case GameType::Deals:
        // Pool puts the score before its word, Deals puts the round count after it.
        gametype.setText(type == GameType::Pool
                ? QString::number(data.score_top) + u' ' + text(u"text_pool"_s)
                : text(u"text_B_of"_s) + QString::number(data.round_top));
        point.setText(practice ? freeText : MoneyText::fromPaise(data.entry_fee));
        // The prize is cut to whole paise, so 0.85 x 10000 x 6 reads 510, not 509.99999999999994.
        minEntry.setText(
            practice ? freeText : MoneyText::fromPaise((1 - serviceFee) * data.entry_fee * size));
        break;
    default:
        // An unknown variant leaves the text columns and the online count as they were.
        return;
    }
    totalNum.setText(QString::number(data.online));
}

void RoomListItem::onPalyBtnClick()
{
    _flows.spawn(u"findRoom"_s, findRoom());
}

engine::Task<> RoomListItem::findRoom()
{
    if (!UserApi::userProfileCache)
        co_return;
    RumWorld& world = Constants::world();
    // The profile can be there before the world login has reached state 2; until then the player
    // is asked to wait.
    if (world.getLoginState() < 2) {
        PlayerMessage::showText(u"text_Wait_a_moment"_s);
        co_return;
    }
    Constants::currentType = currentType;
    // Copied before the wait, so that rebinding the row meanwhile cannot store the mode under
    // another variant's key.
    const int type = currentType;
    const int mode = roomData.mode;
    const int result = co_await world.trigger_findRoom("findRoom", type, mode, true);
    // Stored on success alone, so a refused room does not become the last played one.
    if (result == 0)
        Constants::store().set(lastPlayKey(type), QString::number(mode));
    else
        engine::log(u"Failed to find the room, code:"_s + QString::number(result));
}

void RoomListItem::onAddCashClick()
{
    ResLoder::loadRecharge();
}
