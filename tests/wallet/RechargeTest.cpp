/*
 * Tests the deposit page from the typed amount to the outcome of the payment. Some tests stay on
 * the page itself: amount correction, presets, account checks and the first-deposit rate. Others
 * make orders in the sandbox, have payOrder pay or refuse them, and let the app find the outcome
 * through a call-back passed to the scene or through the player's return, simulated with
 * application state signals. Where the first-deposit bonus matters, Config::gameConfig and the
 * account row are set before the wallet opens, because the page takes its rate from them.
 */
#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/OpenUrl.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "sandbox/Clock.h"
#include "sandbox/Database.h"
#include "tests/net/TaskRunner.h"
#include "tests/wallet/WalletFixture.h"
#include "wallet/RechargePanel.h"
#include "wallet/WalletPanels.h"
#include "wallet/WalletScene.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <SQLiteCpp/Statement.h>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

const QString page = u"panel_root/panel_recharge/"_s;
const QString input = page + u"content/rechargeCount"_s;

class RechargeTest : public WalletFixture {
protected:
    // Joins kind and name, as in google:recharge_success, so one string list can be counted and
    // filtered.
    QStringList analyticsNames() const
    {
        QStringList names;
        for (const AnalyticsEvent& event : analytics())
            names.append(event.kind + u':' + event.name);
        return names;
    }

    // A deposit order of `rupees` made through the REST operation; returns its id and link.
    RechargeLink newOrder(int rupees)
    {
        const auto reply = runTask(WalletApi::getRechargeLink(rupees, "GPAY"));
        EXPECT_TRUE(reply.value && reply.value->succ && reply.value->data);
        // ASSERT macros cannot return a value, so a failed request is recorded above and an empty
        // link is handed back.
        return reply.value && reply.value->data ? *reply.value->data : RechargeLink {};
    }

    void openWithCallback(const std::string& transactionId)
    {
        // Emptied first, so the wait below ends on this opening's read and not on a record from an
        // earlier one.
        WalletApi::userKycdocCache.reset();
        SceneData data;
        data.page = "recharge";
        // The call-back says success for failed orders too; the outcome shown comes from the order
        // behind transactionId.
        data.rechargeData = RechargeCallBackData { "key", "success" };
        data.transactionId = transactionId;
        ResLoder::loadScene(u"wallet"_s, 0, data);
        ASSERT_TRUE(waitFor([] { return WalletApi::userKycdocCache.has_value(); }));
        ASSERT_TRUE(waitFor([this] { return visible(page + u"resultPanel"_s); }));
        settle();
    }
};

} // namespace

TEST_F(RechargeTest, TypedAmountIsCorrectedWithTheRangeHintAndPresetsMarkTheirChoice)
{
    openWallet("recharge");
    // 7 lies below the lowest amount and is raised to 10, with the range hint shown; the text abc
    // further down falls back to 100.
    type(input, u"7"_s);
    settle();
    EXPECT_EQ(shown(input), u"10"_s);
    EXPECT_TRUE(visible(input + u"/error"_s));
    EXPECT_EQ(shown(input + u"/error"_s),
        text(u"text_Eachtop_up1"_s) + u"₹10"_s + text(u"text_To1"_s) + u"₹20,000"_s);
    EXPECT_EQ(shown(page + u"content/totalget/cashcount"_s), u"₹10"_s);

    // Index 2 is the 500 preset; the node is kept to see its mark go when another amount is set.
    const engine::Node preset = node(page + u"content/items"_s).children()[2];
    et::click(preset);
    settle();
    EXPECT_EQ(shown(input), u"500"_s);
    EXPECT_FALSE(visible(input + u"/error"_s));
    EXPECT_TRUE(preset.child(u"select"_s).isVisible());
    EXPECT_EQ(preset.child(u"count"_s).color(), QColor(252, 190, 13));
    EXPECT_EQ(shown(page + u"content/totalget/cashcount"_s), u"₹500"_s);

    type(input, u"abc"_s);
    settle();
    EXPECT_EQ(shown(input), u"100"_s);
    EXPECT_FALSE(preset.child(u"select"_s).isVisible());
}

TEST_F(RechargeTest, AddCashChecksTheAmountAndTheAccountBeforeAskingForALink)
{
    openWallet("recharge");
    // Typed but not yet ended: the button checks the text itself.
    node(input).setText(u"25000"_s);
    // 25000 is above the 20,000 limit, so no link may be asked for.
    click(page + u"content/addcash"_s);
    EXPECT_EQ(nextMessage(), text(u"text_recharge_value_err"_s));
    EXPECT_TRUE(openedUrls.empty());

    setAccountStatus(2);
    // setAccountStatus changes the server's side only; the profile is fetched again so that the
    // app's cache carries the new status to the button.
    runTask(UserApi::getProfile());
    node(input).setText(u"500"_s);
    click(page + u"content/addcash"_s);
    EXPECT_EQ(nextMessage(), u"Unknow Error"_s);
    EXPECT_TRUE(openedUrls.empty());

    setAccountStatus(0);
    runTask(UserApi::getProfile());
    // The amount of 500 is still in the field from the refused attempt.
    click(page + u"content/addcash"_s);
    ASSERT_TRUE(waitFor([this] { return !openedUrls.empty(); }));
    EXPECT_TRUE(node(page + u"content/addcash"_s).isInteractable());
    EXPECT_EQ(openedUrls.size(), 1u);
}

TEST_F(RechargeTest, FirstDepositBonusOnlyInTheFirstThirtyDays)
{
    Config::gameConfig.first_deposit_rate = 0.5;
    openWallet("recharge");
    RechargePanel& recharge = panels().recharge();
    IUserModel profile = *UserApi::userProfileCache;
    EXPECT_EQ(recharge.depositRate, 0.5);
    // 31 days are 2678400 seconds, past the 30-day limit of 2592000. The profile is a copy, so the
    // cache keeps its own values.
    profile.created_at = int(QDateTime::currentSecsSinceEpoch() - 31 * 86400);
    recharge.bindViewData(profile);
    EXPECT_EQ(recharge.depositRate, 0);
    profile.total_deposit = 10000;
    // The account is made new again, so only the earlier deposit can bring the rate to 0.
    profile.created_at = int(QDateTime::currentSecsSinceEpoch());
    recharge.bindViewData(profile);
    EXPECT_EQ(recharge.depositRate, 0) << "a player who deposited before keeps the rate";
}

struct FirstDepositCase {
    const char* name;
    std::int64_t age; // seconds since the account was made
    bool depositedBefore; // a first deposit paid earlier in the same visit
};

void PrintTo(const FirstDepositCase& c, std::ostream* out)
{
    *out << c.name;
}

class FirstDepositBonus : public RechargeTest,
                          public ::testing::WithParamInterface<FirstDepositCase> {
protected:
    // Types the amount, asks for its link on the deposit page and pays it on the sandbox.
    void deposit(int rupees)
    {
        // A second deposit in one test would otherwise find the earlier link and stop waiting too
        // soon.
        openedUrls.clear();
        type(input, QString::number(rupees));
        click(page + u"content/addcash"_s);
        ASSERT_TRUE(waitFor([this] { return !openedUrls.empty(); }));
        // The payment has to fall between leaving and returning, because the page shows the
        // order's outcome when the app becomes active again after having been inactive.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        payOrder(openedUrls.back(), true);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        ASSERT_TRUE(waitFor([this] { return visible(page + u"resultPanel"_s); }));
    }
    std::int64_t bonusBalance() { return backendProfile().at("cashback").get<std::int64_t>(); }
};

// The bonus the deposit page promises is the bonus the sandbox credits: for a first deposit,
// for a second one in the same visit (the fresh profile ends the first-deposit rate), on the
// last day of the 30-day window and after it.
TEST_P(FirstDepositBonus, TheBreakdownPromisesWhatTheServerCredits)
{
    Config::gameConfig.first_deposit_rate = 0.5;
    // Written straight into the account row, with the sandbox's clock as the reference, and before
    // the wallet opens so that the page starts from this age.
    const std::int64_t createdAt = sandbox->clock().now() - GetParam().age;
    SQLite::Statement made(
        sandbox->database().sql(), "UPDATE accounts SET created_at = ? WHERE uid = ?");
    made.bind(1, createdAt);
    made.bind(2, uid);
    made.exec();
    openWallet("balance");
    click(u"panel_root/panel_total/content/deposite/add"_s);
    if (GetParam().depositedBefore) {
        deposit(100);
        // First the server must have credited the deposit, then the app's cached profile must show
        // it; without the second wait the page could still promise the first-deposit rate.
        ASSERT_TRUE(waitFor([this] { return backendProfile().at("total_deposit") != 0; }));
        ASSERT_TRUE(waitFor([] { return UserApi::userProfileCache->total_deposit != 0; }));
        settle();
        click(page + u"close"_s);
        click(u"panel_root/panel_total/content/deposite/add"_s);
    }
    type(input, u"500"_s);
    // The promise is read before paying and compared with the growth of the bonus balance, so the
    // bonus of an earlier deposit does not count.
    const QString promised = shown(page + u"content/totalget/bonuscount"_s);
    const std::int64_t before = bonusBalance();
    deposit(500);
    EXPECT_EQ(promised, MoneyText::paise(bonusBalance() - before))
        << "promised " << promised.toStdString();
}

// The window is 30 * 86400 = 2592000 seconds. The last-day case is 10800 seconds short of it and
// the case after it 3600 seconds past, which leaves room for the time a run takes.
INSTANTIATE_TEST_SUITE_P(Deposits, FirstDepositBonus,
    ::testing::Values(FirstDepositCase { "First", 60, false },
        FirstDepositCase { "SecondInTheSameVisit", 60, true },
        FirstDepositCase { "LastDayOfTheWindow", 30 * 86400 - 3 * 3600, false },
        FirstDepositCase { "AfterTheWindow", 30 * 86400 + 3600, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RechargeTest, PaymentCallBackShowsAPaidOrderAndReportsItOnTheFirstDay)
{
    const RechargeLink order = newOrder(500);
    payOrder(QUrl(QString::fromStdString(order.link)), true);
    // Today as the first login date is what makes this a first-day deposit for analytics.
    Constants::store().set(
        u"FIRST_LOGIN_DATE"_s, TimeUtils::getDateString(QDateTime::currentDateTime()));

    openWithCallback(order.transactionId);
    EXPECT_FALSE(visible(page + u"content"_s));
    // Badge 1 marks success; the failed order in the next test shows badge 2.
    const auto badges = node(page + u"resultPanel/left/status"_s).children();
    EXPECT_TRUE(badges[1].isVisible());
    EXPECT_FALSE(badges[0].isVisible() || badges[2].isVisible());
    EXPECT_EQ(shown(page + u"resultPanel/left/info"_s), text(u"text_Transaction_Successful"_s));
    const auto rows = node(page + u"resultPanel/right"_s).children();
    EXPECT_EQ(rows[0].child(u"value"_s).text(), QString::fromStdString(order.transactionId));
    EXPECT_TRUE(rows[1].child(u"value"_s).text().startsWith(u"+₹"_s));
    // The event name ends in a space, which has to be kept for the match.
    EXPECT_EQ(analyticsNames().count(u"google:recharge_500_firstDay "_s), 1);
    EXPECT_EQ(analyticsNames().count(u"google:recharge_success"_s), 1);

    // Once per installation: the next paid order reports success only.
    const RechargeLink second = newOrder(500);
    payOrder(QUrl(QString::fromStdString(second.link)), true);
    openWithCallback(second.transactionId);
    EXPECT_EQ(analyticsNames().count(u"google:recharge_500_firstDay "_s), 1);
    EXPECT_EQ(analyticsNames().count(u"google:recharge_success"_s), 2);

    click(page + u"resultPanel/btn_lobby"_s);
    EXPECT_TRUE(waitFor([this] { return engine->sceneName() == u"hall"_s; }));
}

TEST_F(RechargeTest, PaymentCallBackOfAFailedOrderShowsWhy)
{
    const RechargeLink order = newOrder(200);
    payOrder(QUrl(QString::fromStdString(order.link)), false);
    openWithCallback(order.transactionId);
    EXPECT_TRUE(node(page + u"resultPanel/left/status"_s).children()[2].isVisible());
    EXPECT_EQ(shown(page + u"resultPanel/left/info"_s), text(u"text_Transaction_Failed"_s));
    EXPECT_EQ(shown(page + u"resultPanel/left/errorText"_s), u"The payment was not completed"_s);
    EXPECT_TRUE(analyticsNames().filter(u"recharge"_s).isEmpty());
}

// On this host the payment call-back is the player's return to the app: leaving it for the
// payment page and coming back shows the order's outcome on the deposit page.
TEST_F(RechargeTest, ComingBackFromThePaymentPageShowsTheOutcome)
{
    openWallet("recharge");
    type(input, u"200"_s);
    click(page + u"content/addcash"_s);
    ASSERT_TRUE(waitFor([this] { return !openedUrls.empty(); }));
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    settle();
    EXPECT_FALSE(visible(page + u"resultPanel"_s)) << "not before the app was left";

    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    payOrder(openedUrls.back(), true);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(waitFor([this] { return visible(page + u"resultPanel"_s); }));
    EXPECT_EQ(shown(page + u"resultPanel/left/info"_s), text(u"text_Transaction_Successful"_s));
    EXPECT_TRUE(waitFor([this] {
        return shown(u"panel_root/panel_total/content/deposite/count"_s) != u"₹0"_s;
    })) << "the balances are fetched again";

    // Once: coming back again shows nothing new.
    click(page + u"close"_s);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    settle();
    EXPECT_FALSE(visible(page));
}

// With no browser to open the payment page, the player is told so and can copy the link.
TEST_F(RechargeTest, APaymentPageThatCannotOpenOffersTheLink)
{
    // Records the link and reports failure, which is what leads the page to ask with a
    // QuestionBox.
    engine::setUrlOpener([this](const QUrl& url) {
        openedUrls.push_back(url);
        return false;
    });
    openWallet("recharge");
    type(input, u"200"_s);
    click(page + u"content/addcash"_s);
    ASSERT_TRUE(waitFor([this] { return !messages(u"QuestionBox"_s).isEmpty(); }));
    EXPECT_EQ(messages(u"QuestionBox"_s).back(), text(u"text_payment_page_not_opened"_s));
    ASSERT_EQ(openedUrls.size(), 1u);
    // Other boxes may sit under MessageUI, so the visible QuestionBox is picked out before its yes
    // button is clicked.
    for (const engine::Node& box : node(u"MessageUI"_s).children())
        if (box.name() == u"QuestionBox"_s && box.isVisible())
            et::click(box.child(u"yes"_s));
    settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), openedUrls.back().toString());
    EXPECT_TRUE(toasts().contains(text(u"text_payment_link_copied"_s)));
    EXPECT_TRUE(node(page + u"content/addcash"_s).isInteractable());
}

// The amount takes digits and one decimal point: letters never reach it, and the breakdown
// follows the amount while it is typed.
TEST_F(RechargeTest, TheAmountTakesDigitsOnlyAndTheBreakdownFollowsTheTyping)
{
    openWallet("recharge");
    type(input, u"12a3"_s);
    EXPECT_EQ(shown(input), u"123"_s);
    EXPECT_FALSE(visible(input + u"/error"_s));
    // The second point is dropped, which leaves a fraction, so the amount falls back to 100 as it
    // does for abc.
    type(input, u"4.5.6"_s);
    EXPECT_EQ(shown(input), u"100"_s) << "one decimal point; not a whole number";

    // Emptied so the digits typed next stand alone.
    node(input).setText(QString());
    et::typeText(input, u"75"_s); // ends with Enter
    EXPECT_EQ(shown(page + u"content/totalget/cashcount"_s), u"₹75"_s);
    node(input).item()->forceActiveFocus();
    // Sends a bare 0 to the window, press and release, without the Enter that typeText adds: 75
    // becomes 750, and the breakdown must follow at once.
    for (const QEvent::Type kind : { QEvent::KeyPress, QEvent::KeyRelease }) {
        QKeyEvent key(kind, Qt::Key_0, Qt::NoModifier, u"0"_s);
        QCoreApplication::sendEvent(&engine->window(), &key);
    }
    EXPECT_EQ(shown(input), u"750"_s);
    EXPECT_EQ(shown(page + u"content/totalget/cashcount"_s), u"₹750"_s) << "before Enter";
}

// A preset left for a typed amount loses its mark and its colour.
TEST_F(RechargeTest, ATypedAmountDeselectsThePreset)
{
    openWallet("recharge");
    const engine::Node preset = node(page + u"content/items"_s).children()[2];
    et::click(preset);
    settle();
    ASSERT_EQ(preset.child(u"count"_s).color(), QColor(252, 190, 13));
    // Both signs of the choice must go: the select child is hidden and the count turns from 252,
    // 190, 13 back to white.
    type(input, u"300"_s);
    EXPECT_FALSE(preset.child(u"select"_s).isVisible());
    EXPECT_EQ(preset.child(u"count"_s).color(), QColor(Qt::white));
}
