/*
 * Follows money into and out of a player's wallet: deposits paid on the sandbox's own payment
 * page, withdrawals with their checks, and the invoice page. A deposit starts as an order with a
 * link, and the balance changes only when the page's form is posted with a result. For withdrawals
 * the tests put winnings straight into the ledger, then use the public operations and compare the
 * reply, the profile and the transaction list. Orders and page amounts are in rupees, while
 * balances and ledger entries are in paise, a hundred to the rupee.
 */
#include "sandbox/Ledger.h"
#include "tests/sandbox/SandboxTestBase.h"

namespace {

const std::string kMobile = "919876543210";

class WalletTest : public SandboxTestBase {
protected:
    // The deposit order's id and its payment page path.
    std::pair<std::string, std::string> depositLink(const std::string& token, int amount)
    {
        const Json reply = get("order/recharge/web/link/get", token,
            { { "amount", std::to_string(amount) }, { "mode", "" } });
        EXPECT_TRUE(reply["succ"]) << reply.dump();
        const std::string link = reply["data"].value("link", "");
        const std::string origin = _sandbox->origin().toStdString();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the link must lead to this sandbox's own payment page.
        EXPECT_EQ(link.rfind(origin + "/pay/", 0), 0u) << link;
        return { reply["data"].value("transactionId", ""), link.substr(origin.size()) };
    }
    Reply pay(const std::string& path, const char* result)
    {
        // Posts what the payment page's form would post. No token goes with it, so the path alone
        // has to identify the order.
        return send(
            "POST", path, QByteArray("result=") + result, {}, "application/x-www-form-urlencoded");
    }
    Json depositStatus(const std::string& token, const std::string& id)
    {
        return get("order/recharge/status/refresh", token, { { "transactionId", id } });
    }
    void creditWinnings(const std::string& token, std::int64_t paise)
    {
        // Writes to the ledger directly, so a test needs no played game to have winnings. The
        // amount is in paise: 50000 is 500 rupees.
        Ledger::Entry e;
        e.uid = profile(token)["uid"];
        e.reason = Ledger::PointsGame;
        e.winnings = paise;
        _sandbox->ledger().record(e, true);
    }
    Json withdrawUpi(const std::string& token, int amount, const std::string& vpa = "asha@okbank")
    {
        // Fields of the other payment modes are sent as null or empty, and must not get in the way
        // of a UPI withdrawal.
        return post("wallet/withdraw/process", token,
            { { "amount", amount }, { "mode", "UPI" }, { "paytm", nullptr }, { "vpa", vpa },
                { "holderName", "" }, { "bankAccount", "" }, { "ifsc", "" } });
    }
};

TEST_F(WalletTest, PaidDepositCreditsBalancesOnceAndIsListed)
{
    const std::string token = signUp(kMobile);
    const auto [id, path] = depositLink(token, 100);
    const Reply page = send("GET", path);
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.contentType.startsWith("text/html"));
    EXPECT_TRUE(page.body.contains("₹100.00"));
    // Opening the page pays nothing: the order stays pending, status 0, and the balance stays at
    // zero until a result is posted.
    EXPECT_EQ(depositStatus(token, id)["data"]["order"]["status"], 0);
    EXPECT_EQ(profile(token)["deposit"], 0);

    const Reply paid = pay(path, "success");
    EXPECT_EQ(paid.status, 200);
    EXPECT_TRUE(paid.body.contains("Payment successful"));
    const Json order = depositStatus(token, id)["data"];
    EXPECT_EQ(order["order"]["status"], 1);
    // The order keeps the rupee amount, 100, while the balance below shows the same money as 10000
    // paise.
    EXPECT_EQ(order["order"]["amount"], 100);

    // GST (28 %) is given back as deposit cash; bonus 5 % plus 50 % on a first deposit.
    Json me = profile(token);
    // For 100 rupees the full 10000 paise arrive as deposit. The bonus is 5 % of that, 500, plus
    // 50 % for the first deposit, 5000, together 5500.
    EXPECT_EQ(me["deposit"], 10000);
    EXPECT_EQ(me["cashback"], 5500);
    EXPECT_EQ(me["total_deposit"], 10000);
    // The deposit raises this flag, and it stays up until the player's answer is posted two lines
    // further down.
    EXPECT_EQ(me["need_rbi"], 1);
    EXPECT_EQ(me["rbi_mode"], "CASH");
    EXPECT_TRUE(post("user/profile/rbi/update", token, Json::object())["succ"]);
    EXPECT_EQ(profile(token)["need_rbi"], 0);

    const Json all = get("transaction/list/get", token, { { "filter", "0" } })["data"];
    ASSERT_EQ(all.size(), 1u);
    // The ledger entry carries the order's own id, so a player can match the two.
    EXPECT_EQ(all[0]["transaction_id"], id);
    EXPECT_EQ(all[0]["reason"], 201);
    EXPECT_EQ(all[0]["deposit"], 10000);
    EXPECT_EQ(all[0]["bonus"], 5500);
    // One entry holds both the deposit and its bonus, so it appears under the bonus filter too,
    // but not among the withdrawals.
    EXPECT_EQ(get("transaction/list/get", token, { { "filter", "3" } })["data"].size(), 1u);
    EXPECT_EQ(get("transaction/list/get", token, { { "filter", "4" } })["data"].size(), 0u);

    // Paying again changes nothing.
    EXPECT_EQ(pay(path, "success").status, 409);
    EXPECT_EQ(pay(path, "fail").status, 409);
    me = profile(token);
    EXPECT_EQ(me["deposit"], 10000);
    EXPECT_EQ(me["cashback"], 5500);

    // A later deposit earns only the regular bonus.
    const auto second = depositLink(token, 200);
    pay(second.second, "success");
    // The 200 rupees add 20000 to the earlier 10000, and 5 % of 20000 is the 1000 added to the
    // bonus.
    EXPECT_EQ(profile(token)["deposit"], 30000);
    EXPECT_EQ(profile(token)["cashback"], 5500 + 1000);
}

TEST_F(WalletTest, FailedPaymentCreditsNothing)
{
    const std::string token = signUp(kMobile);
    const auto [id, path] = depositLink(token, 500);
    // The page answers 200 because the result was accepted; that the payment failed is told by the
    // order's status 2.
    EXPECT_EQ(pay(path, "fail").status, 200);
    const Json order = depositStatus(token, id)["data"]["order"];
    EXPECT_EQ(order["status"], 2);
    EXPECT_FALSE(order["status_msg"].get<std::string>().empty());
    EXPECT_EQ(profile(token)["deposit"], 0);
    EXPECT_EQ(profile(token)["total_deposit"], 0);
    // A failed order is final: a later success for the same link is a conflict and credits
    // nothing, so the player has to start a new order.
    EXPECT_EQ(pay(path, "success").status, 409);
    EXPECT_EQ(profile(token)["deposit"], 0);
}

TEST_F(WalletTest, DepositAmountOutsideTheBoundsIsRefused)
{
    const std::string token = signUp(kMobile);
    // Zero and a negative amount are refused like those too small or too large, and the check
    // after the loop shows that no attempt left an entry.
    for (const char* amount : { "9", "20001", "0", "-100" }) {
        const Json reply
            = get("order/recharge/web/link/get", token, { { "amount", amount }, { "mode", "" } });
        EXPECT_FALSE(reply["succ"]) << amount;
    }
    EXPECT_TRUE(get("transaction/list/get", token)["data"].empty());
}

TEST_F(WalletTest, OrdersOfOtherPlayersAreUnknown)
{
    const std::string token = signUp(kMobile);
    const auto [id, path] = depositLink(token, 100);
    _sandbox->clock().advance(60);
    const std::string other = signUp("919811111111");
    EXPECT_EQ(depositStatus(other, id)["status"], 404);
    // Here the owner asks, but through the withdrawal operation: a deposit's id is unknown there,
    // so the two kinds of order stay apart.
    EXPECT_EQ(
        get("order/withdraw/status/refresh", token, { { "transactionId", id } })["status"], 404);
}

TEST_F(WalletTest, WithdrawalNeedsCompletedKyc)
{
    const std::string token = signUp(kMobile);
    // The winnings would cover the request, so the refusal can only come from the missing
    // verification.
    creditWinnings(token, 50000);
    const Json reply = withdrawUpi(token, 200);
    EXPECT_FALSE(reply["succ"]);
    EXPECT_EQ(reply["status"], 403);
    EXPECT_EQ(profile(token)["winnings"], 50000);
}

TEST_F(WalletTest, WithdrawalDebitsWinningsWithinTheLimits)
{
    const std::string token = verifiedPlayer(kMobile);
    creditWinnings(token, 50000);

    const Json first = withdrawUpi(token, 200);
    ASSERT_TRUE(first["succ"]) << first.dump();
    const Json& entry = first["data"];
    EXPECT_EQ(entry["reason"], 302);
    // The winnings fall by the full 200 rupees and no more. The tax, 30 % or 60, and the
    // commission, 2 % or 4, are reported on the order and not debited on top.
    EXPECT_EQ(entry["winnings"], -20000);
    EXPECT_EQ(entry["order"]["type"], 2);
    EXPECT_EQ(entry["order"]["status"], 0);
    EXPECT_EQ(entry["order"]["amount"], 200);
    EXPECT_DOUBLE_EQ(entry["order"]["tax_amount"].get<double>(), 60.0);
    EXPECT_DOUBLE_EQ(entry["order"]["commission"].get<double>(), 4.0);
    EXPECT_EQ(entry["order"]["pay_account"], "asha@okbank");
    Json me = profile(token);
    EXPECT_EQ(me["winnings"], 30000);
    EXPECT_EQ(me["total_withdraw"], 20000);
    // One of the two withdrawals the settings allow per day is left.
    EXPECT_EQ(me["withdraw_limit"], 1);

    const std::string id = entry["transaction_id"];
    const Query byId = { { "transactionId", id } };
    EXPECT_EQ(get("order/withdraw/status/refresh", token, byId)["data"]["order"]["status"], 0);
    // The order is pending until the delay has passed on the sandbox's clock; the next refresh
    // then reports it as done.
    _sandbox->clock().advance(settings().withdrawDelay);
    EXPECT_EQ(get("order/withdraw/status/refresh", token, byId)["data"]["order"]["status"], 1);

    // More than the winnings; then the day's last allowed withdrawal; then none left.
    EXPECT_FALSE(withdrawUpi(token, 301)["succ"]);
    EXPECT_TRUE(withdrawUpi(token, 300)["succ"]);
    EXPECT_EQ(profile(token)["winnings"], 0);
    // New winnings make sure that the next refusal is due to the daily limit and not to an empty
    // balance.
    creditWinnings(token, 50000);
    const Json limited = withdrawUpi(token, 100);
    EXPECT_FALSE(limited["succ"]);
    EXPECT_EQ(profile(token)["withdraw_limit"], 0);
    EXPECT_EQ(get("transaction/list/get", token, { { "filter", "4" } })["data"].size(), 2u);
}

struct BadWithdrawal {
    // Used as the test's name, so it has to be unique and hold no spaces or punctuation.
    const char* name;
    nlohmann::json body;
};

class BadWithdrawalTest : public WalletTest,
                          public ::testing::WithParamInterface<BadWithdrawal> { };

TEST_P(BadWithdrawalTest, IsRefusedWithoutDebiting)
{
    const std::string token = verifiedPlayer(kMobile);
    // The player is verified and has winnings, so a refusal cannot be blamed on missing
    // verification or an empty wallet.
    creditWinnings(token, 50000);
    const Json reply = post("wallet/withdraw/process", token, GetParam().body);
    EXPECT_FALSE(reply["succ"]);
    EXPECT_EQ(reply["status"], 400) << reply.dump();
    EXPECT_EQ(profile(token)["winnings"], 50000);
    // A refused request must not count against the daily limit, which still stands at the
    // configured 2.
    EXPECT_EQ(profile(token)["withdraw_limit"], 2);
}

nlohmann::json bank(int amount, const char* account, const char* ifsc, const char* holder)
{
    return { { "amount", amount }, { "mode", "BANK" }, { "paytm", "" }, { "vpa", "" },
        { "holderName", holder }, { "bankAccount", account }, { "ifsc", ifsc } };
}

// The bank rows start from the same sound values and spoil one of them: an account of 8 digits
// instead of 9, an IFSC of 10 characters instead of 11, or an amount of 99 or 10001. The remaining
// rows send only the fields of their own mode, with a number of 12 digits, a hyphen after the @,
// an unknown mode or half a rupee.
INSTANTIATE_TEST_SUITE_P(Sandbox, BadWithdrawalTest,
    ::testing::Values(
        BadWithdrawal { "BelowMinimum", bank(99, "123456789", "ABCD0123456", "Asha") },
        BadWithdrawal { "AboveMaximum", bank(10001, "123456789", "ABCD0123456", "Asha") },
        BadWithdrawal { "ShortBankAccount", bank(100, "12345678", "ABCD0123456", "Asha") },
        BadWithdrawal { "BankAccountWithHyphen", bank(100, "1234-56789", "ABCD0123456", "Asha") },
        BadWithdrawal { "ShortIfsc", bank(100, "123456789", "ABCD012345", "Asha") },
        BadWithdrawal { "NoHolder", bank(100, "123456789", "ABCD0123456", "") },
        BadWithdrawal { "PaytmWithCountryCode",
            { { "amount", 100 }, { "mode", "PAYTM" }, { "paytm", "919876543210" } } },
        BadWithdrawal { "UpiHyphenAfterAt",
            { { "amount", 100 }, { "mode", "UPI" }, { "vpa", "asha@ok-bank" } } },
        BadWithdrawal { "UnknownMode", { { "amount", 100 }, { "mode", "CASH" } } },
        BadWithdrawal {
            "FractionalAmount", { { "amount", 100.5 }, { "mode", "UPI" }, { "vpa", "a@b" } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalletTest, InvoicePageListsDepositsAndEscapesThePlayersName)
{
    const std::string token = signUp(kMobile);
    // The name is accepted with its markup, so escaping is left to the page that shows it.
    ASSERT_TRUE(post("user/profile/name/update", token, { { "name", "<b>Asha</b>" } })["succ"]);
    pay(depositLink(token, 100).second, "success");
    const Json invoice = post("wallet/invoices", token, Json::object());
    ASSERT_TRUE(invoice["succ"]) << invoice.dump();
    const std::string url = invoice["data"];
    const std::string origin = _sandbox->origin().toStdString();
    ASSERT_EQ(url.rfind(origin + "/invoice/", 0), 0u) << url;
    // The page is fetched without a token, as a browser would open it, so the link alone grants
    // access.
    const Reply page = send("GET", url.substr(origin.size()));
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.contains("&lt;b&gt;Asha&lt;/b&gt;"));
    // Checked as well as the escaped form, because a page could contain both and would then still
    // render the markup.
    EXPECT_FALSE(page.body.contains("<b>Asha</b>"));
    EXPECT_TRUE(page.body.contains("₹100.00"));
    EXPECT_EQ(send("GET", "/invoice/not-a-token").status, 404);
    // The link stops working after a day.
    _sandbox->clock().advance(86400);
    // After exactly 86400 seconds the link is answered like one that never existed.
    EXPECT_EQ(send("GET", url.substr(origin.size())).status, 404);
}

TEST_F(WalletTest, ModeListsNameTheOfferedWays)
{
    const std::string token = signUp(kMobile);
    // The order of the modes matters, since JSON arrays compare element by element. The three
    // plain strings in the braces make an array, not an object.
    EXPECT_EQ(
        get("wallet/withdraw/mode/list/get", token)["data"], Json({ "BANK", "PAYTM", "UPI" }));
    EXPECT_FALSE(get("wallet/recharge/mode/list/get", token)["data"].empty());
}

} // namespace
