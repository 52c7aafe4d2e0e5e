#include "wallet/WalletScene.h"

#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/Config.h"
#include "core/Constants.h"
#include "engine/testing/Testing.h"
#include "tests/support/WaitUntil.h"
#include "tests/wallet/WalletFixture.h"
#include "ui/DatePickPage.h"
#include "wallet/BalancePanel.h"
#include "wallet/WalletPanels.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

struct PageCase {
    const char* page;
    const char* element;
};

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
        { "panel_total", "panel_recharge", "panel_withdraw", "panel_detail", "panel_kyc" })
        if (element != QLatin1String(other))
            EXPECT_FALSE(visible(u"panel_root/"_s + QLatin1String(other))) << other;
}

INSTANTIATE_TEST_SUITE_P(Pages, WalletOpensPage,
    ::testing::Values(PageCase { "balance", "panel_total" },
        PageCase { "recharge", "panel_recharge" }, PageCase { "withdraw", "panel_withdraw" },
        PageCase { "transaction", "panel_detail" }, PageCase { "kycdoc", "panel_kyc" }),
    [](const auto& info) { return std::string(info.param.page); });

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
    Config::gameConfig.lost_cashback_rate = 0.125;
    openWallet();
    click(u"panel_root/panel_total/content/bonus/Button"_s);
    EXPECT_TRUE(visible(u"panel_root/panel_total/hit"_s));
    EXPECT_EQ(shown(u"panel_root/panel_total/hit/Content/Text"_s),
        text(u"text_get"_s) + u" %12.5 "_s + text(u"text_get1"_s));
    EXPECT_EQ(node(u"panel_root/panel_total/hit/Content"_s).position(), QPointF(-26, -169));
    click(u"panel_root/panel_total/hit"_s);
    EXPECT_FALSE(visible(u"panel_root/panel_total/hit"_s));
    click(u"panel_root/panel_total/content/deposite/Button"_s);
    EXPECT_EQ(shown(u"panel_root/panel_total/hit/Content/Text"_s), text(u"text_deposit_hint"_s));
    EXPECT_EQ(node(u"panel_root/panel_total/hit/Content"_s).position(), QPointF(-26, -10));
}

// A profile update that gets no reply tries again after a growing pause and then gives up,
// instead of asking again at once without end.
TEST_F(WalletFixture, ProfileUpdateRetriesWithAGrowingPauseAndStops)
{
    openWallet();
    dropRequests();
    Constants::EventBus().Post(u"user_profile_update"_s);
    ASSERT_TRUE(scripted->waitForRequests(1));
    // Qt sends a request again once by itself when a kept-alive connection drops: requests
    // that close together are one attempt.
    std::vector<double> askedAt { engine->time() };
    qsizetype seen = scripted->requests().size();
    while (engine->time() < 200) {
        // A little real time per frame lets each failed reply arrive within the frame.
        waitUntil([] { return false; }, 3);
        engine::testing::stepFrames(1, 0.25);
        if (scripted->requests().size() > seen && engine->time() - askedAt.back() > 0.5)
            askedAt.push_back(engine->time());
        seen = scripted->requests().size();
    }
    ASSERT_EQ(askedAt.size(), size_t(1 + WalletScene::maxProfileRetries));
    for (size_t i = 1; i < askedAt.size(); ++i)
        EXPECT_NEAR(askedAt[i] - askedAt[i - 1], WalletScene::profileRetryDelay(int(i)), 0.6)
            << "retry " << i;
    EXPECT_EQ(WalletScene::profileRetryDelay(1), 1);
    EXPECT_EQ(WalletScene::profileRetryDelay(3), 4);
    EXPECT_EQ(WalletScene::profileRetryDelay(8), 30);

    // A reply ends the update: the balances follow it.
    restoreBackend();
    giveWinnings(4200);
    Constants::EventBus().Post(u"user_profile_update"_s);
    EXPECT_TRUE(waitFor(
        [this] { return shown(u"panel_root/panel_total/content/win/count"_s) == u"₹42"_s; }));
}
