/*
 * Draws seven day buttons and turns an allowed click into a claim on the server. Drawing and claim
 * checks read one shared record, a count of collected days plus the time of the last claim, which
 * lives in UserApi::dailyActivity and not in the page. A record with count 0 means the cycle is
 * complete, while no record means nothing has been claimed yet. open() draws the calendar and
 * stores today's date, so isShow() answers false for the rest of the day. A successful claim()
 * updates the shared record, redraws, requests the profile and posts the event that refreshes the
 * lobby.
 */
#include "lobby/Daily.h"

#include "api/UserApi.h"
#include "engine/store/KeyValueStore.h"
#include "lobby/FirstRecharge.h"
#include "lobby/ShortDate.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "registry/PlayerMessage.h"
#include "ui/PageStack.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace {

const QString contentPath = u"items/mask/content"_s;
const QString redPointPath = u"Bottons/logout/activity_btn/red"_s;
const QString shownKey = u"dayDailyBonusShowDate"_s;
constexpr int dayCount = 7;

// Light texts on the dark pictures of the days that cannot be claimed: readable, and plainly
// not the bright buttons that claim.
const QColor collectedColour(226, 232, 236);
const QColor laterColour(190, 208, 232);
const QColor white(255, 255, 255);

// record() returns a reference, so its empty result has to be an object that outlives the call.
const std::optional<DailyRecord> noRecord;

QString dateOnly(const QDateTime& moment)
{
    return TimeUtils::getDateString2(moment);
}

} // namespace

// The red dot lies in the lobby's bottom bar, outside the pages, so it is looked up from the
// parent of the page stack's node.
Daily::Daily(engine::Node node, PageStack& pages)
    : NormalPage(std::move(node))
    , pages(pages)
    , redPoint(pages.node.parent().child(redPointPath))
{
    // The parameter was moved into the base, so the node is read through this->node. The order of
    // the children matters: child 0 is day 1, and the same index is later compared with the
    // record's count.
    items = this->node.child(contentPath).children();
    if (items.size() != dayCount)
        throw std::runtime_error("daily: the calendar must hold seven days");
    for (int i = 0; i < dayCount; ++i) {
        engine::Node& day = items[std::size_t(i)];
        day.child(u"day"_s).setText(Constants::i18n().text(u"text_day"_s + QString::number(i + 1)));
        day.child(u"Button"_s).onClick([this, i] { getReward(i); });
    }
}

QStringList Daily::elementPaths()
{
    QStringList paths;
    for (int i = 1; i <= dayCount; ++i) {
        const QString day = contentPath + u'/' + QString::number(i);
        for (const QString& part : { u"day"_s, u"count"_s, u"tag"_s, u"mask"_s, u"Button/Text"_s })
            paths.append(day + u'/' + part);
    }
    return paths;
}

DailyActivity* Daily::dailyActivity()
{
    if (!UserApi::dailyActivity)
        return nullptr;
    for (DailyActivity& activity : *UserApi::dailyActivity)
        if (activity.id == activityId)
            return &activity;
    return nullptr;
}

// Creates whichever level is missing, the list or the entry, so that claim() has a place to store
// a first record.
DailyActivity& Daily::sharedActivity()
{
    if (DailyActivity* activity = dailyActivity())
        return *activity;
    if (!UserApi::dailyActivity)
        UserApi::dailyActivity.emplace();
    DailyActivity& made = UserApi::dailyActivity->emplace_back();
    made.id = activityId;
    return made;
}

const std::optional<DailyRecord>& Daily::record() const
{
    const DailyActivity* activity = dailyActivity();
    return activity ? activity->record : noRecord;
}

void Daily::open()
{
    NormalPage::open();
    bindViewData();
    Constants::store().set(shownKey, todayShortDate());
}

void Daily::close()
{
    NormalPage::close();
    if (FirstRecharge::isAutoShow())
        pages.queuePage(u"firstCharge"_s);
}

void Daily::bindViewData()
{
    const DailyActivity* activity = dailyActivity();
    initItem(activity ? activity->data : std::vector<DailyActivityItem> {});
    loadState();
}

void Daily::initItem(const std::vector<DailyActivityItem>& dayArray)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]
            .child(u"count"_s)
            .setText(i < dayArray.size() ? MoneyText::paise(dayArray[i].coin) : QString());
}

// Without a record the answer is false; otherwise the date texts of now and of the last claim are
// compared.
bool Daily::todaySignedOrNot() const
{
    const auto& r = record();
    return r && dateOnly(QDateTime::currentDateTime()) == dateOnly(TimeUtils::GetDateTime(r->ts));
}

// With count 3 and the last claim yesterday, indexes 0 to 2 are collected, 3 can be claimed, 4
// says tomorrow, and 5 and 6 are later. Once today's claim makes the count 4, indexes 0 to 3 are
// collected, 4 says tomorrow and the rest are later.
void Daily::loadState()
{
    const auto& r = record();
    const bool today = todaySignedOrNot();
    for (int i = 0; i < dayCount; ++i) {
        engine::Node& day = items[std::size_t(i)];
        engine::Node button = day.child(u"Button"_s);
        engine::Node label = button.child(u"Text"_s);
        const auto look = [&](bool collected, const QColor& colour, const QString& key,
                              const QString& picture) {
            day.child(u"tag"_s).setVisible(collected);
            day.child(u"mask"_s).setVisible(collected);
            label.setColor(colour);
            label.setText(Constants::i18n().text(key));
            button.setPicture(u"common"_s, picture);
        };
        const auto collected
            = [&] { look(true, collectedColour, u"text_COLLECTED"_s, u"button_collected"_s); };
        if (!r) {
            if (i == 0)
                look(false, white, u"text_CLAIM"_s, u"button_green"_s);
            else if (i == 1)
                look(false, white, u"text_TOMORROW"_s, u"button_blue"_s);
            else
                look(false, laterColour, u"text_CLAIM"_s, u"button_later"_s);
            continue;
        }
        const int c = r->count;
        // Count 0 in an existing record is a finished cycle, not a fresh one, so all seven days
        // are drawn as collected.
        if (c == 0 || i < c) {
            collected();
        } else if (today) {
            // Today's bonus is collected: the next day is tomorrow's, not a claim now.
            if (i == c)
                look(false, white, u"text_TOMORROW"_s, u"button_blue"_s);
            else
                look(false, laterColour, u"text_CLAIM"_s, u"button_later"_s);
        } else if (i == c) {
            look(false, white, u"text_CLAIM"_s, u"button_green"_s);
        } else if (i == c + 1) {
            look(false, white, u"text_TOMORROW"_s, u"button_blue"_s);
        } else {
            look(false, laterColour, u"text_CLAIM"_s, u"button_later"_s);
        }
    }
}

// The server pays one day a day: once today's is collected, nothing claims until tomorrow.
bool Daily::isCanGet(int index) const
{
    const auto& r = record();
    if (!r)
        return true;
    // The index starts at 0 and the count is the number of days collected, so they meet at the
    // next day: with count 3 only index 3, day 4, passes. Count 0 is ruled out because index 0
    // would otherwise match it after a completed cycle.
    return r->count != 0 && index == r->count && !todaySignedOrNot();
}

void Daily::getReward(int index)
{
    if (!isCanGet(index))
        return;
    _flows.spawn(u"getReward"_s, claim(index));
}

engine::Task<> Daily::claim(int index)
{
    (void)index;
    const auto reply = co_await UserApi::getReward(activityId);
    if (!reply.succ) {
        PlayerMessage::show(
            Constants::i18n().text(u"text_get_daily_failed"_s) + QString::fromStdString(reply.msg));
        co_return;
    }
    redPoint.hide();
    PlayerMessage::showText(u"text_get_daily"_s);
    // Looked up after the wait, so no reference into the lobby information is held while the
    // coroutine is suspended.
    DailyActivity& activity = sharedActivity();
    // Unix seconds, as the server's records hold them and as the date checks read them.
    const auto ts = static_cast<std::int32_t>(QDateTime::currentSecsSinceEpoch());
    // A count of 2 becomes 3, but on the seventh day (6 + 1) % 7 gives 0, the completed state.
    if (activity.record)
        *activity.record = DailyRecord { (activity.record->count + 1) % dayCount, ts };
    else
        activity.record = DailyRecord { 1, ts };
    loadState();
    // The event carries no data and Hall redraws from the cached profile, so the profile request
    // has to finish first.
    co_await UserApi::getProfile();
    Constants::EventBus().Post(u"user_profile_update"_s);
}

bool Daily::isShow()
{
    const DailyActivity* activity = dailyActivity();
    if (activity && activity->record && activity->record->count == 0)
        return false;
    const QString shown = Constants::store().get(shownKey);
    return shown.isEmpty() || shown != todayShortDate();
}

// Count 0 hides the dot, since a completed cycle has nothing left to claim, and so does a claim
// dated today.
void Daily::showGetTips(engine::Node redPoint, const std::optional<DailyRecord>& r)
{
    redPoint.setVisible(r && r->count != 0 && todayShortDate() != shortDateOf(r->ts));
}
