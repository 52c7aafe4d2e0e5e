/*
 * Builds the room list of one variant. showRoomList reads the last played mode from the store,
 * sets title and headers, filters the configured rooms by practice or cash, sorts them against the
 * cached balance and makes a row from the template for each. The sorted order puts rooms the
 * player can pay for first, and the row index and last mode are passed on to RoomListItem for its
 * look. Old rows are destroyed on each call, so the list can be shown again for another variant.
 */
#include "lobby/RoomListView.h"

#include "api/UserApi.h"
#include "core/Config.h"
#include "core/i18n/LocalText.h"
#include "engine/store/KeyValueStore.h"
#include "lobby/RoomListItem.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "world/GameCodes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString titlePath = u"topPanel/name"_s;
const QString coinPath = u"topPanel/coin/count"_s;
const QString headPath = u"head"_s;
const QString contentPath = u"roomList/Viewport/Content"_s;
const QString templateName = u"item"_s;
constexpr int headerCount = 6;

QString headerPath(int i)
{
    // Node names count from 1: index 0 is "head/title1".
    return headPath + u"/title"_s + QString::number(i + 1);
}

std::vector<IRoomConfig> roomsOf(int type)
{
    const GameConfig& config = Config::gameConfig;
    std::vector<IRoomConfig> rooms;
    // The three configuration lists are copied into one common room type, so later steps need no
    // case per variant.
    const auto copy = [&rooms](const auto& list) { rooms.assign(list.begin(), list.end()); };
    if (type == GameType::Points)
        copy(config.points_config);
    else if (type == GameType::Pool)
        copy(config.pool_config);
    else if (type == GameType::Deals)
        copy(config.deals_config);
    // An unknown variant gives an empty list.
    return rooms;
}

// The fee difference cut to a whole number decides; equal fees go by the series length.
bool before(const IRoomConfig& a, const IRoomConfig& b, int type, bool dearestFirst)
{
    const auto diff = static_cast<long long>(a.entry_fee - b.entry_fee);
    if (diff != 0)
        return dearestFirst ? diff > 0 : diff < 0;
    // Ties run upward in both directions; dearestFirst turns the fee order alone. Pool and Points
    // compare score_top, Deals compares round_top.
    return type == GameType::Deals ? a.round_top < b.round_top : a.score_top < b.score_top;
}

void lastPlayedFirst(std::vector<IRoomConfig>& group, int lastMode)
{
    const auto it = std::find_if(group.begin(), group.end(),
        [lastMode](const IRoomConfig& r) { return r.mode == lastMode; });
    // Moves the one room to the front and keeps the order of the rest: A, B, C with C played last
    // becomes C, A, B.
    if (it != group.end())
        std::rotate(group.begin(), it, it + 1);
}

} // namespace

const std::array<QString, 5> RoomListView::POINTS_HEADERS
    = { u"Game Type"_s, u"Max Players"_s, u"Point"_s, u"Min Entry"_s, u"Active Players"_s };
const std::array<QString, 5> RoomListView::OTHER_2_HEADERS
    = { u"Game Type"_s, u"Max Players"_s, u"Entry"_s, u"Score"_s, u"Active Players"_s };
const std::array<QString, 5> RoomListView::POINTS_HEADERS_h
    = { u"खेल का प्रकार"_s, u"अधिकतम खिलाड़ी"_s, u"बिंदु"_s, u"मिन एंट्री "_s, u"सक्रिय खिलाड़ी"_s };
const std::array<QString, 5> RoomListView::OTHER_2_HEADERS_h
    = { u"खेल का प्रकार"_s, u"अधिकतम खिलाड़ी"_s, u"Entry"_s, u"स्कोर"_s, u"सक्रिय खिलाड़ी"_s };

RoomListView::RoomListView(engine::Node node)
    : node(std::move(node))
    , headRoot(this->node.child(headPath))
    , content(this->node.child(contentPath))
    , coinText(this->node.child(coinPath))
    , _title(this->node.child(titlePath))
{
    for (int i = 0; i < headerCount; ++i)
        headers.push_back(this->node.child(headerPath(i)));
    // The list lies over the game buttons: a tap between its rows must not start a game.
    this->node.blockInput();
}

QStringList RoomListView::elementPaths()
{
    QStringList paths { titlePath, coinPath, headPath, contentPath, u"topPanel/back"_s,
        u"topPanel/coin/addCoin"_s };
    for (int i = 0; i < headerCount; ++i)
        paths.append(headerPath(i));
    return paths;
}

void RoomListView::bindViewData(const IUserModel& profile)
{
    coinText.setText(MoneyText::balance(profile.deposit + profile.winnings));
}

// With a balance of 5000 and fees 2000, 8000, 5000 and 10000, the result is 5000, 2000, 8000,
// 10000 and covered is 2. If the 10000 room was played last, it moves before 8000 but stays behind
// the playable rooms.
std::vector<IRoomConfig> RoomListView::sorted(
    std::vector<IRoomConfig> rooms, int type, double balance, int lastMode, int* covered)
{
    std::vector<IRoomConfig> playable;
    std::vector<IRoomConfig> others;
    for (const IRoomConfig& room : rooms)
        (balance >= room.entry_fee ? playable : others).push_back(room);
    std::stable_sort(playable.begin(), playable.end(),
        [type](const IRoomConfig& a, const IRoomConfig& b) { return before(a, b, type, true); });
    std::stable_sort(others.begin(), others.end(),
        [type](const IRoomConfig& a, const IRoomConfig& b) { return before(a, b, type, false); });
    // Done after sorting, which would otherwise undo it, and per group, so a room that costs too
    // much does not climb above a playable one.
    lastPlayedFirst(playable, lastMode);
    lastPlayedFirst(others, lastMode);
    // The count is taken before the groups are joined; callers that do not need it pass null.
    if (covered)
        *covered = int(playable.size());
    playable.insert(playable.end(), others.begin(), others.end());
    return playable;
}

void RoomListView::showRoomList(int type, bool showPractice)
{
    engine::KeyValueStore& store = Constants::store();
    QStringList keys { lastPlayKey(GameType::Points) };
    if (type == GameType::Deals || type == GameType::Pool)
        keys.append(lastPlayKey(type));
    // A later key overrides an earlier one, so the variant's own value wins over that of Points.
    // If none is stored, lastPlayRoomMode keeps its former value.
    for (const QString& key : keys) {
        const QString value = store.get(key);
        if (!value.isEmpty())
            lastPlayRoomMode = value.toInt();
    }

    currentType = type;
    practice = showPractice;
    const QString titleKey = type == GameType::Points ? u"text_transaction_reason_101"_s
        : type == GameType::Pool                      ? u"text_transaction_reason_102"_s
                                                      : u"text_transaction_reason_103"_s;
    _title.setText(Constants::i18n().text(titleKey).trimmed());

    // Any language other than English gets the Hindi headers.
    const bool english = Constants::i18n().lang() == u"en"_s;
    const auto& titles = type == GameType::Points ? (english ? POINTS_HEADERS : POINTS_HEADERS_h)
                                                  : (english ? OTHER_2_HEADERS : OTHER_2_HEADERS_h);
    // The tables hold five titles, so the sixth header keeps its text.
    for (std::size_t i = 0; i < titles.size(); ++i)
        headers[i].setText(titles[i]);

    std::vector<IRoomConfig> rooms;
    for (const IRoomConfig& room : roomsOf(type))
        if (RoomMode::isPractice(room.mode) == practice)
            rooms.push_back(room);

    const auto& profile = UserApi::userProfileCache;
    // Without a profile the balance is 0, so rooms with a fee sort as not playable, cheapest
    // first.
    const double balance = profile ? double(profile->deposit) + double(profile->winnings) : 0.0;
    rooms = sorted(std::move(rooms), type, balance, lastPlayRoomMode, &canPlayRoomNumber);

    // _rows holds the copies alone, so the template stays for the next build.
    for (engine::Node& row : _rows)
        row.destroy();
    _rows.clear();
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        engine::Node row
            = content.copyTemplate(templateName, content, templateName + QString::number(i));
        // Runs before bindViewData, so the texts bound there are written last and stay.
        LocalText::apply(row, Constants::i18n());
        row.show();
        // The row takes ownership of its item; the plain pointer is used just for the binding
        // below.
        auto* item = row.attach(std::make_unique<RoomListItem>(row));
        item->bindViewData(rooms[i], type, lastPlayRoomMode, int(i));
        _rows.push_back(row);
    }
}
