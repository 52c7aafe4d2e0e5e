#include "wallet/WalletScene.h"

#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/Config.h"
#include "tests/wallet/WalletFixture.h"
#include "ui/DatePickPage.h"
#include "wallet/BalancePanel.h"
#include "wallet/WalletPanels.h"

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
