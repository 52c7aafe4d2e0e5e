/*
 * Takes one deposit of 500 rupees through the wallet's pages and a real browser, once paid and
 * once cancelled. The test requests the link on the deposit page, opens the pending order's sheet,
 * pays or cancels through payInBrowser, and then refreshes the sheet. From there it checks the
 * sheet, the transaction row and the balances against amounts worked out from Config::gameConfig.
 * The sheet must be open before the payment, since its refresh button is what brings the outcome
 * in.
 */
#include "core/Config.h"
#include "engine/testing/Testing.h"
#include "registry/MoneyText.h"
#include "tests/wallet/BrowserPayment.h"
#include "tests/wallet/WalletFixture.h"

#include <cmath>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

const QString recharge = u"panel_root/panel_recharge/"_s;
const QString detail = u"panel_root/panel_detail/"_s;
const QString sheet = u"panel_root/panel_detail/panel_result/"_s;

struct PaymentCase {
    const char* name;
    bool pay;
};

// GoogleTest finds this by argument type and prints the case name in failures instead of the
// struct's bytes.
void PrintTo(const PaymentCase& c, std::ostream* out)
{
    *out << c.name;
}

class BrowserDeposit : public WalletFixture, public ::testing::WithParamInterface<PaymentCase> {
protected:
    // Asks for a payment link of `rupees` on the deposit page; returns what reached the system.
    QUrl requestLink(int rupees)
    {
        click(u"panel_root/panel_total/content/deposite/add"_s);
        type(recharge + u"content/rechargeCount"_s, QString::number(rupees));
        click(recharge + u"content/addcash"_s);
        if (!waitFor([this] { return !openedUrls.empty(); }))
            return {};
        return openedUrls.back();
    }

    QString firstRow(const QString& path) const
    {
        // The marker text for an empty list lets a caller wait for the first row without touching
        // a child that is not there.
        const auto rows = node(detail + u"ScrollView/Viewport/Content"_s).children();
        return rows.empty() ? u"(no row)"_s : rows.front().child(path).text();
    }
};

} // namespace

// The whole deposit: the app hands the link over, a real browser pays (or cancels) on the
// sandbox's page, and the transaction page's status refresh brings the outcome and the balance.
TEST_P(BrowserDeposit, OutcomeReachesTheTransactionPageAndTheBalance)
{
    openWallet();
    const QUrl link = requestLink(500);
    ASSERT_TRUE(link.isValid());
    EXPECT_EQ(link.host(), u"127.0.0.1"_s);
    EXPECT_TRUE(link.path().startsWith(u"/pay/"_s)) << link.toString().toStdString();

    click(recharge + u"close"_s);
    click(u"panel_root/panel_total/content/recent"_s);
    ASSERT_TRUE(waitFor([this] { return firstRow(u"text_amount"_s) != u"(no row)"_s; }));
    EXPECT_EQ(firstRow(u"text_amount"_s), text(u"text_Processing"_s));
    et::click(node(detail + u"ScrollView/Viewport/Content"_s).children().front());
    settle();
    ASSERT_TRUE(visible(sheet + u"content/view_detail/btn_refresh"_s));

    const BrowserOutcome paid = payInBrowser(link, GetParam().pay);
    ASSERT_TRUE(paid.ok) << paid.output.toStdString();
    EXPECT_THAT(paid.output.toStdString(),
        ::testing::HasSubstr(GetParam().pay ? "Payment successful" : "Payment not completed"));

    // The browser changed the order only on the sandbox's side; this click makes the app ask for
    // it.
    click(sheet + u"content/view_detail/btn_refresh"_s);
    EXPECT_EQ(
        nextMessage(), GetParam().pay ? u"Payment received"_s : u"The payment was not completed"_s);
    // The sheet and the row follow the refreshed order once the profile has been fetched again.
    EXPECT_TRUE(waitFor([this] { return !visible(sheet + u"content/view_detail/btn_refresh"_s); }));

    const GameConfig& config = Config::gameConfig;
    // Amounts are in paise, so 500 rupees are 50000. With a GST rate of 0.2 and a cash bonus rate
    // of 0.1, for example, 50000 * 0.9 gives 45000 paise, shown as 450 rupees.
    const double credit = std::round(
        50000 * (1 - config.gst_recharge_rate + config.gst_cash_bonus_rate_range.at(0)));
    if (GetParam().pay) {
        EXPECT_TRUE(visible(sheet + u"content/view_detail/icon_success"_s));
        EXPECT_EQ(shown(sheet + u"content/view_detail/Text3"_s), text(u"text_Deposit_Complete"_s));
        EXPECT_EQ(firstRow(u"text_amount"_s), MoneyText::signedPaise(std::llround(credit)));
    } else {
        EXPECT_TRUE(visible(sheet + u"content/view_detail/icon_failed"_s));
        EXPECT_EQ(shown(sheet + u"content/view_detail/Text3"_s), text(u"text_Deposit_Failed"_s));
        EXPECT_EQ(firstRow(u"text_amount"_s), text(u"text_Failed"_s));
    }

    // The refreshed order reloads the balances.
    const QString expected = MoneyText::rupees(GetParam().pay ? credit / 100 : 0);
    // The balance comes with a reload of its own, so it is waited for rather than read at once.
    EXPECT_TRUE(waitFor([&] {
        return shown(u"panel_root/panel_total/content/deposite/count"_s) == expected;
    })) << shown(u"panel_root/panel_total/content/deposite/count"_s).toStdString();
    EXPECT_EQ(backendProfile().at("deposit").get<double>(), GetParam().pay ? credit : 0);
    // A new player's first deposit also brings the first-deposit bonus.
    const double bonus = GetParam().pay
        ? std::round(50000 * (config.gst_bonus_rate_range.at(0) + config.first_deposit_rate))
        : 0;
    // With a bonus rate of 0.1 and a first-deposit rate of 0.5, for example, 50000 * 0.6 gives
    // 30000 paise, or 300 rupees; a cancelled payment gives none.
    EXPECT_EQ(
        shown(u"panel_root/panel_total/content/bonus/count"_s), MoneyText::rupees(bonus / 100));
}

INSTANTIATE_TEST_SUITE_P(Payments, BrowserDeposit,
    ::testing::Values(PaymentCase { "paid", true }, PaymentCase { "cancelled", false }),
    [](const auto& info) { return std::string(info.param.name); });
