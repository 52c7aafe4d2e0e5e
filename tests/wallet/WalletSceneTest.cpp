/*
 * Checks what a player sees in the real wallet scene: the page that opens, amounts, hints,
 * closing, and how a failing profile update is retried. Each test begins with the empty account
 * from WalletFixture::SetUp, so money is credited before openWallet when the first display must
 * show it. Elements are addressed by their path in the scene, and results that need a scene change
 * or a reply are waited for.
 */
#include "wallet/WalletScene.h"

#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/Config.h"
#include "engine/Log.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "tests/support/WaitUntil.h"
#include "tests/wallet/WalletFixture.h"
#include "ui/DatePickPage.h"
#include "wallet/BalancePanel.h"
#include "wallet/WalletPanels.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Pairs the page name handed to the scene with the panel that must then be visible under
// panel_root.
struct PageCase {
    const char* page;
    const char* element;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PageCase; failures then print the page name instead of raw bytes.
void PrintTo(const PageCase& c, std::ostream* out)
{
    *out << c.page;
}

class WalletOpensPage : public WalletFixture, public ::testing::WithParamInterface<PageCase> { };

} // namespace

// Every page opens directly from the hand-over record, without the balance page first.
TEST_P(WalletOpensPage, ShowsTheRequestedPageAlone)
{
    openWallet(GetParam().page);
    const QString element = QString::fromLatin1(GetParam().element);
    EXPECT_TRUE(visible(u"panel_root/"_s + element));
    for (const char* other :
        { "panel_total", "panel_recharge", "panel_withdraw", "panel_detail", "panel_kyc" }) {
        if (element != QLatin1String(other)) {
            EXPECT_FALSE(visible(u"panel_root/"_s + QLatin1String(other))) << other;
        }
    }
}

// The page name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Pages, WalletOpensPage,
    ::testing::Values(PageCase { "balance", "panel_total" },
        PageCase { "recharge", "panel_recharge" }, PageCase { "withdraw", "panel_withdraw" },
        PageCase { "transaction", "panel_detail" }, PageCase { "kycdoc", "panel_kyc" }),
    [](const auto& info) { return std::string(info.param.page); });

// The scene's contract: every element a wallet page declares is in the real scene.
TEST_F(WalletFixture, EveryDeclaredElementIsInTheScene)
{
    openWallet();
    const QStringList paths = WalletScene::elementPaths();
    // Guards against an empty or truncated list, with which the loop below would pass without
    // checking much.
    EXPECT_GT(paths.size(), 100);
    for (const QString& path : paths)
        EXPECT_TRUE(engine->sceneRoot().find(path)) << path.toStdString();
}

// 1234 paise must appear as ₹12.34 in winnings, total and the withdrawal page, while a zero
// balance is ₹0 without decimals.
TEST_F(WalletFixture, BalancesShowRupeesInTheirShortestForm)
{
    giveWinnings(1234);
    openWallet();
    EXPECT_EQ(shown(u"panel_root/panel_total/content/win/count"_s), u"₹12.34"_s);
    EXPECT_EQ(shown(u"panel_root/panel_total/content/deposite/count"_s), u"₹0"_s);
    EXPECT_EQ(shown(u"panel_root/panel_total/content/total/count"_s), u"₹12.34"_s);
    EXPECT_EQ(shown(u"panel_root/panel_withdraw/top/currentCoin/coin"_s), u"₹12.34"_s);
    EXPECT_EQ(shown(u"panel_root/panel_total/content/bonus/count"_s), u"₹0"_s);
}

TEST_F(WalletFixture, ClosingTheBalancePageLeavesForTheLobby)
{
    openWallet();
    click(u"panel_root/panel_total/close"_s);
    ASSERT_TRUE(waitFor([this] { return engine->sceneName() == u"hall"_s; }));
}

TEST_F(WalletFixture, ClosingAnotherPageComesBackHome)
{
    openWallet("recharge");
    click(u"panel_root/panel_recharge/close"_s);
    settle();
    EXPECT_TRUE(visible(u"panel_root/panel_total"_s));
    EXPECT_EQ(engine->sceneName(), u"wallet"_s);
}

TEST_F(WalletFixture, HintsShowAtTheirPlaces)
{
    // Set after SetUp has fetched the configuration, which would overwrite it; a rate of 0.125
    // must read 12.5%. Both buttons share one bubble, so text and position are checked for each.
    Config::gameConfig.lost_cashback_rate = 0.125;
    openWallet();
    click(u"panel_root/panel_total/content/bonus/Button"_s);
    EXPECT_TRUE(visible(u"panel_root/panel_total/hit"_s));
    EXPECT_EQ(shown(u"panel_root/panel_total/hit/Content/Text"_s),
        text(u"text_get"_s) + u" 12.5% "_s + text(u"text_get1"_s));
    EXPECT_EQ(node(u"panel_root/panel_total/hit/Content"_s).position(), QPointF(-430, -169));
    click(u"panel_root/panel_total/hit"_s);
    EXPECT_FALSE(visible(u"panel_root/panel_total/hit"_s));
    click(u"panel_root/panel_total/content/deposite/Button"_s);
    EXPECT_EQ(shown(u"panel_root/panel_total/hit/Content/Text"_s), text(u"text_deposit_hint"_s));
    EXPECT_EQ(node(u"panel_root/panel_total/hit/Content"_s).position(), QPointF(-430, -10));
}

// A profile update that gets no reply tries again after a growing pause and then gives up,
// instead of asking again at once without end.
TEST_F(WalletFixture, ProfileUpdateRetriesWithAGrowingPauseAndStops)
{
    openWallet();
    // Only after opening, since openWallet waits for a KYC record that a dropped request would not
    // deliver.
    dropRequests();
    Constants::EventBus().Post(u"user_profile_update"_s);
    // Each failed attempt is logged with its pause; nothing is asked before the pause is over.
    const auto lines = [] { return engine::Log::instance().lines().filter(u"profile update"_s); };
    std::vector<double> pauses;
    // Runs once more than the number of retries, because the last failure logs "gave up" instead
    // of a pause.
    for (int attempt = 0; attempt <= WalletScene::maxProfileRetries; ++attempt) {
        ASSERT_TRUE(waitUntil([&] { return lines().size() > attempt; }, 10000)) << attempt;
        const QString line = lines().at(attempt);
        if (line.contains(u"gave up"_s))
            break;
        // Takes the first word after "again in ", so "again in 4 s" gives 4.
        const double pause = line.section(u"again in "_s, 1).section(u' ', 0, 0).toDouble();
        pauses.push_back(pause);
        const qsizetype asked = scripted->requests().size();
        const double due = engine->time() + pause;
        // Engine time is stepped by hand while requests travel in real time, hence the short wait
        // after each frame. Stopping half a second early leaves room for the frame size: with a
        // pause of 1, silence is checked up to about 0.5.
        while (engine->time() < due - 0.5) {
            engine::testing::stepFrames(1, 0.25);
            waitUntil([] { return false; }, 2);
        }
        EXPECT_EQ(scripted->requests().size(), asked) << "asked again before the pause ended";
        // Steps on until the retry reaches the server; the 60 second limit ends the loop if none
        // comes, and the next attempt's wait then fails.
        while (scripted->requests().size() == asked && engine->time() < due + 60) {
            engine::testing::stepFrames(1, 0.25);
            waitUntil([] { return false; }, 2);
        }
    }
    // The pause doubles from 1 to 16 and is then capped at 30, where doubling would give 32.
    const std::vector<double> expected { 1, 2, 4, 8, 16, 30, 30, 30 };
    EXPECT_EQ(pauses, expected);
    ASSERT_TRUE(lines().constLast().contains(u"gave up"_s));
    const qsizetype asked = scripted->requests().size();
    // Two minutes of engine time is four times the longest pause, so a retry still scheduled would
    // show up here.
    engine::testing::stepSeconds(120, 0.5);
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(scripted->requests().size(), asked) << "nothing is asked after giving up";

    // A reply ends the update: the balances follow it.
    restoreBackend();
    giveWinnings(4200);
    Constants::EventBus().Post(u"user_profile_update"_s);
    EXPECT_TRUE(waitFor(
        [this] { return shown(u"panel_root/panel_total/content/win/count"_s) == u"₹42"_s; }));
}
