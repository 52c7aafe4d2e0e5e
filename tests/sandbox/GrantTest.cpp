/*
 * Checks sandbox/grant, which credits a player with a deposit that counts as paid at once, without
 * a payment page. The operation exists only while the allowGrant setting is on; the fixture feeds
 * that setting from a member, so a test can change it and restart.
 */
#include "tests/sandbox/SandboxTestBase.h"

namespace {

const std::string kMobile = "919876543210";

class GrantTest : public SandboxTestBase {
protected:
    SandboxSettings settings() const override
    {
        SandboxSettings s = SandboxTestBase::settings();
        s.allowGrant = allowGrant;
        return s;
    }
    Json grant(const std::string& token, const Json& amount)
    {
        return post("sandbox/grant", token, { { "amount", amount } });
    }

    bool allowGrant = true;
};

TEST_F(GrantTest, GrantIsADepositPaidAtOnce)
{
    const std::string token = signUp(kMobile);
    const Json reply = grant(token, 100);
    ASSERT_TRUE(reply["succ"]) << reply.dump();
    EXPECT_EQ(reply["data"]["reason"], 201);
    EXPECT_EQ(reply["data"]["order"]["status"], 1);

    // The same credit as a first deposit of ₹100 paid on the payment page.
    const Json me = profile(token);
    // The grant is given in rupees but balances are kept in hundredths: 100 becomes 10000.
    EXPECT_EQ(me["deposit"], 10000);
    EXPECT_EQ(me["cashback"], 5500);
    EXPECT_EQ(me["total_deposit"], 10000);
    const Json deposits = get("transaction/list/get", token, { { "filter", "3" } })["data"];
    ASSERT_EQ(deposits.size(), 1u);
    EXPECT_EQ(deposits[0]["transaction_id"], reply["data"]["transaction_id"]);
}

TEST_F(GrantTest, GrantKeepsTheDepositRules)
{
    const std::string token = signUp(kMobile);
    EXPECT_FALSE(grant(token, 0)["succ"]);
    EXPECT_FALSE(grant(token, 100000000)["succ"]);
    EXPECT_FALSE(grant(token, "lots")["succ"]);
    EXPECT_FALSE(grant("not-a-token", 100)["succ"]);
    EXPECT_EQ(profile(token)["deposit"], 0);
}

TEST_F(GrantTest, WithoutAllowGrantThereIsNoSuchOperation)
{
    // Must change before the restart, which is when settings() is read again.
    allowGrant = false;
    restart(true);
    const std::string token = signUp(kMobile);
    EXPECT_FALSE(grant(token, 100)["succ"]);
    // Sent raw to see the HTTP status: 404, as for an operation that does not exist.
    EXPECT_EQ(send("POST", "/api/sandbox/grant", R"({"amount":100})", token).status, 404);
    EXPECT_EQ(profile(token)["deposit"], 0);
}

} // namespace
