/*
 * Tests the lobby's daily bonus page and the first-deposit offer that takes its place. The state
 * table puts records straight into UserApi::dailyActivity and compares the seven days as a string
 * of look letters. The other tests enter the lobby, click, and read pages, messages, the store and
 * the cached profile. The record's count and time decide what each day shows, and dates in the
 * store keep a page from opening by itself twice in one day.
 */
#include "lobby/Daily.h"

#include "api/UserApi.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/InputItem.h"
#include "engine/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/Testing.h"
#include "lobby/Hall.h"
#include "lobby/HallPages.h"
#include "lobby/ShortDate.h"
#include "registry/Constants.h"
#include "tests/lobby/HallFixture.h"

#include <QDateTime>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString days = u"page_root/daily/items/mask/content/"_s;

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

// One day's look: C collected, G claim on green, B claim on blue (white text), T tomorrow,
// L claim later (the dark picture, the later colour).
char lookOf(const engine::Node& day)
{
    const engine::Node button = day.child(u"Button"_s);
    const QString label = button.child(u"Text"_s).text();
    const QString picture = button.pictureUrl().toString();
    const bool white = button.child(u"Text"_s).color() == QColor(Qt::white);
    // All three signs must agree. If one is missing, a collected label matches none of the later
    // cases and ends as a question mark.
    if (day.child(u"tag"_s).isVisible() && label == Constants::i18n().text(u"text_COLLECTED"_s)
        && picture.endsWith(u"button_collected"_s))
        return 'C';
    // The right label with a wrong picture or text colour gives a question mark, so the compared
    // string shows which day is off.
    if (label == Constants::i18n().text(u"text_TOMORROW"_s))
        return white && picture.endsWith(u"button_blue"_s) ? 'T' : '?';
    if (label != Constants::i18n().text(u"text_CLAIM"_s))
        return '?';
    if (picture.endsWith(u"button_green"_s))
        return white ? 'G' : '?';
    if (picture.endsWith(u"button_later"_s))
        return white ? '?' : 'L';
    return white && picture.endsWith(u"button_blue"_s) ? 'B' : '?';
}

struct StateCase {
    const char* name;
    std::optional<int> count; // none: no record
    bool claimedToday;
    const char* looks;
    // The table uses 99 where no day may be claimed, as it lies outside the indexes 0 to 6.
    int claimable; // the one index isCanGet accepts, -1 every index
};

void PrintTo(const StateCase& c, std::ostream* out)
{
    *out << c.name;
}

// HallFixture already brings the gtest base, so only the parameter interface is added.
class DailyStateTest : public HallFixture, public ::testing::WithParamInterface<StateCase> { };

TEST_P(DailyStateTest, EachDayShowsItsState)
{
    const StateCase& c = GetParam();
    enterLobby();
    Daily& daily = hall()._hallPages->daily();
    daily.open();
    DailyActivity activity;
    activity.id = 1002;
    // 86400 seconds are one day, so a case not claimed today has its last claim a day back.
    if (c.count)
        activity.record = DailyRecord { *c.count, int(now() - (c.claimedToday ? 0 : 86400)) };
    // Replaces whatever the lobby had loaded, so that loadState draws the days from this record.
    UserApi::dailyActivity = std::vector<DailyActivity> { activity };
    daily.loadState();
    std::string looks;
    for (int i = 1; i <= 7; ++i)
        looks += lookOf(node(days + QString::number(i)));
    EXPECT_EQ(looks, c.looks);
    // The nodes count from 1 but isCanGet from 0. With three collected yesterday, index 3 is
    // claimable and day 4 shows G.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(daily.isCanGet(i), c.claimable < 0 || c.claimable == i) << i;
}

// A count of 0 with a claim made today means a full cycle, not an empty one, so all seven days
// show as collected.
INSTANTIATE_TEST_SUITE_P(Cases, DailyStateTest,
    ::testing::Values(StateCase { "NoRecord", std::nullopt, false, "GTLLLLL", -1 },
        // Today's claim is made: the next day says tomorrow and claims nothing.
        StateCase { "ThreeCollectedToday", 3, true, "CCCTLLL", 99 },
        StateCase { "ThreeCollectedYesterday", 3, false, "CCCGTLL", 3 },
        StateCase { "CycleComplete", 0, true, "CCCCCCC", 99 }),
    [](const auto& info) { return std::string(info.param.name); });

class DailyTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        // Set after the base SetUp and before a test enters the lobby, as these tests need the
        // pages that open on their own.
        quietLobby = false;
    }
};

TEST_F(DailyTest, AClaimPaysTheBonusOnceADay)
{
    enterLobby();
    ASSERT_TRUE(shown(u"page_root/daily"_s)) << "the daily page opens on its own";
    EXPECT_EQ(Constants::store().get(u"dayDailyBonusShowDate"_s), todayShortDate());
    EXPECT_EQ(node(days + u"1/count"_s).text(), u"₹5"_s);
    EXPECT_EQ(node(days + u"7/count"_s).text(), u"₹50"_s);
    EXPECT_EQ(node(days + u"3/day"_s).text(), text(u"text_day3"_s));

    click(days + u"1/Button"_s);
    EXPECT_EQ(nextMessage(), text(u"text_get_daily"_s));
    // The ₹5 shown on the page is 500 in the cached profile. The message may come before the
    // profile is updated, hence the wait.
    ASSERT_TRUE(waitFor([] { return UserApi::userProfileCache->cashback == 500; }));
    EXPECT_EQ(lookOf(node(days + u"1"_s)), 'C');
    EXPECT_EQ(lookOf(node(days + u"2"_s)), 'T') << "the next claim is tomorrow's";
    EXPECT_FALSE(shown(u"Bottons/logout/activity_btn/red"_s));
    // The lobby's record is the page's: it counts the claim.
    ASSERT_TRUE(Daily::dailyActivity() && Daily::dailyActivity()->record);
    EXPECT_EQ(Daily::dailyActivity()->record->count, 1);

    // Tomorrow's button sends nothing today.
    click(days + u"2/Button"_s);
    settle();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(lookOf(node(days + u"2"_s)), 'T');
    EXPECT_EQ(UserApi::userProfileCache->cashback, 500);

    // Opened once today: not again on its own.
    reloadLobby();
    EXPECT_FALSE(shown(u"page_root/daily"_s));
}

TEST_F(DailyTest, TheSeventhClaimCompletesTheCycle)
{
    // Six claims, the last one a day ago, so the seventh is due. The record is set before the
    // lobby loads, so that the red mark is right on entry.
    setDailyRecord(6, now() - 86400);
    enterLobby();
    EXPECT_TRUE(shown(u"Bottons/logout/activity_btn/red"_s)) << "a claim waits today";
    click(days + u"7/Button"_s);
    EXPECT_EQ(nextMessage(), text(u"text_get_daily"_s));
    ASSERT_TRUE(Daily::dailyActivity() && Daily::dailyActivity()->record);
    // The count goes from 6 to 0, not to 7. Together with today's claim time this marks the full
    // cycle.
    EXPECT_EQ(Daily::dailyActivity()->record->count, 0);
    std::string looks;
    for (int i = 1; i <= 7; ++i)
        looks += lookOf(node(days + QString::number(i)));
    EXPECT_EQ(looks, "CCCCCCC");
    // The cycle is complete for the lobby too: its activity button turns to the offer.
    click(u"page_root/daily/close"_s);
    // Closing the daily page can bring up the offer. It is closed here so that the check below
    // sees the effect of the activity button.
    if (shown(u"page_root/activity"_s))
        click(u"page_root/activity/close"_s);
    click(u"Bottons/logout/activity_btn"_s);
    EXPECT_TRUE(shown(u"page_root/activity"_s));
    EXPECT_FALSE(shown(u"page_root/daily"_s));
}

TEST_F(DailyTest, ClosingTheDailyPageShowsTheFirstDepositOffer)
{
    enterLobby();
    ASSERT_TRUE(shown(u"page_root/daily"_s));
    click(u"page_root/daily/close"_s);
    EXPECT_FALSE(shown(u"page_root/daily"_s));
    ASSERT_TRUE(shown(u"page_root/activity"_s));
    EXPECT_EQ(node(u"page_root/activity/bili"_s).text(), u"50%"_s);
    // The expected text is built from this helper's number, so only the lower bound of 29 checks
    // the number itself.
    const int left
        = Constants::timeUtils().getFirstChargeDays(UserApi::userProfileCache->created_at);
    EXPECT_GE(left, 29);
    EXPECT_EQ(node(u"page_root/activity/Text22"_s).text(),
        text(u"text_expires_in"_s) + u' ' + QString::number(left) + text(u"text_days"_s));
    click(u"page_root/activity/Button"_s);
    ASSERT_TRUE(reachesScene(u"wallet"_s));
    // The offer's button leads to the wallet and names the recharge page in the load options.
    EXPECT_EQ(ResLoder::loadOpts()->page, "recharge");
}

TEST_F(DailyTest, TheOfferShowsOnItsOwnOnceADayAndNotAfterTheWindow)
{
    // The daily cycle is complete today, so the offer is what the lobby shows.
    setDailyRecord(0, now());
    enterLobby();
    EXPECT_FALSE(shown(u"page_root/daily"_s));
    ASSERT_TRUE(shown(u"page_root/activity"_s));
    click(u"page_root/activity/close"_s);
    // The activity button turns to the offer while the daily cycle is complete.
    click(u"Bottons/logout/activity_btn"_s);
    EXPECT_TRUE(shown(u"page_root/activity"_s));
    click(u"page_root/activity/close"_s);

    reloadLobby();
    EXPECT_FALSE(shown(u"page_root/activity"_s)) << "shown once today";

    // Registered 40 days ago: no offer, and the activity button has nothing to show.
    sql("UPDATE accounts SET created_at = " + std::to_string(now() - 40 * 86400)
        + " WHERE uid = " + std::to_string(uid));
    // With the mark for today removed, only the age of the account can keep the offer away.
    Constants::store().remove(u"dayFirstChargeShowDate"_s);
    reloadLobby();
    EXPECT_FALSE(shown(u"page_root/activity"_s));
    // Neither a daily claim nor the offer is open now, so the button answers with a message.
    click(u"Bottons/logout/activity_btn"_s);
    EXPECT_EQ(nextMessage(), text(u"text_activity_moment"_s));
}

} // namespace
