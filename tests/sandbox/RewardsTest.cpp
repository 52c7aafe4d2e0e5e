/*
 * Covers the two ways a player gets bonus money without paying: reward messages and the daily
 * claim. The helpers act for the one player signed up in SetUp, and the tests compare the reply,
 * the message or activity list and the bonus balance after each step. Days are crossed by moving
 * the sandbox's clock, so no test waits for real time. The balance carries over between steps of a
 * test, which is why the expected totals add up.
 */
#include "tests/sandbox/SandboxTestBase.h"

namespace {

class RewardsTest : public SandboxTestBase {
protected:
    void SetUp() override
    {
        SandboxTestBase::SetUp();
        _token = signUp("919876543210");
    }
    Json messages() { return get("email/messages", _token)["data"]; }
    Json open(const Json& message)
    {
        // The same operation reads a notice and collects a reward; the type is sent back exactly
        // as the list gave it.
        return post("email/status/update", _token,
            { { "messageId", message["id"] }, { "messageType", message["messageType"] } });
    }
    Json firstOfType(bool reward)
    {
        // Type 1 marks a reward and other types count as notices. With no match the result is JSON
        // null, which the first test below rules out.
        for (const Json& m : messages())
            if ((m["messageType"] == 1) == reward)
                return m;
        return nullptr;
    }
    std::int64_t bonusBalance() { return profile(_token)["cashback"].get<std::int64_t>(); }
    Json claim() { return post("activities/collect", _token, { { "activityId", 1002 } }); }
    Json dailyRecord()
    {
        return get("game/lobby/info/get", _token)["data"]["activityList"][0]["record"];
    }
    // Seconds from now to the next midnight in India (UTC+05:30).
    std::int64_t untilIndiaMidnight()
    {
        const std::int64_t now = _sandbox->clock().now();
        // The offset shifts the clock so that the remainder counts seconds since midnight in
        // India. With an offset of 19800 and a clock at 0 it is 05:30 there, and 86400 - 19800 =
        // 66600 seconds remain. Exactly at midnight the result is a full 86400, not 0.
        return 86400 - (now + Clock::IndiaOffset) % 86400;
    }

    std::string _token;
};

TEST_F(RewardsTest, NewPlayersGetNoticesAndRewardMessages)
{
    const Json list = messages();
    ASSERT_GE(list.size(), 2u);
    EXPECT_FALSE(firstOfType(true).is_null());
    EXPECT_FALSE(firstOfType(false).is_null());
    for (const Json& m : list)
        EXPECT_FALSE(m["messageName"].get<std::string>().empty());
}

TEST_F(RewardsTest, RewardIsCollectedOnceAndCreditsTheBonusBalance)
{
    const Json reward = firstOfType(true);
    const std::size_t before = messages().size();
    const Json collected = open(reward);
    ASSERT_TRUE(collected["succ"]) << collected.dump();
    EXPECT_EQ(bonusBalance(), 2500);
    // A collected message leaves the list, yet collecting it again below is answered as a conflict
    // and not as an unknown message.
    EXPECT_EQ(messages().size(), before - 1);

    const Json again = open(reward);
    EXPECT_FALSE(again["succ"]);
    EXPECT_EQ(again["status"], 409);
    EXPECT_EQ(bonusBalance(), 2500);

    // Filter 3 selects entries that carry a bonus. A single entry shows that the refused second
    // attempt wrote nothing to the ledger.
    const Json entries = get("transaction/list/get", _token, { { "filter", "3" } })["data"];
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["reason"], 204);
    EXPECT_EQ(entries[0]["bonus"], 2500);
}

TEST_F(RewardsTest, NoticeIsReadOnceAndCreditsNothing)
{
    const Json notice = firstOfType(false);
    ASSERT_TRUE(open(notice)["succ"]);
    EXPECT_FALSE(open(notice)["succ"]);
    EXPECT_EQ(bonusBalance(), 0);
    for (const Json& m : messages())
        EXPECT_NE(m["id"], notice["id"]);
}

TEST_F(RewardsTest, AnotherPlayersMessageIsUnknown)
{
    const Json reward = firstOfType(true);
    _sandbox->clock().advance(60);
    const std::string other = signUp("919811111111");
    const Json reply = post(
        "email/status/update", other, { { "messageId", reward["id"] }, { "messageType", 1 } });
    EXPECT_FALSE(reply["succ"]);
    // The answer is "not found" even though the message exists for its owner.
    EXPECT_EQ(reply["status"], 404);
}

TEST_F(RewardsTest, DailyBonusIsClaimedOncePerIndiaDay)
{
    EXPECT_TRUE(dailyRecord().is_null());
    // Claim one minute before midnight in India.
    _sandbox->clock().advance(untilIndiaMidnight() - 60);
    const Json first = claim();
    ASSERT_TRUE(first["succ"]) << first.dump();
    EXPECT_EQ(first["data"]["coin"], 500);
    EXPECT_EQ(bonusBalance(), 500);
    EXPECT_EQ(dailyRecord()["count"], 1);

    // The clock now stands at 23:59:30 in India, still the day of the first claim. The later step
    // of 60 seconds takes it to 00:00:30.
    _sandbox->clock().advance(30);
    const Json sameDay = claim();
    EXPECT_FALSE(sameDay["succ"]);
    EXPECT_EQ(sameDay["status"], 409);
    EXPECT_EQ(bonusBalance(), 500);

    // Just after midnight in India it is a new day.
    _sandbox->clock().advance(60);
    const Json nextDay = claim();
    ASSERT_TRUE(nextDay["succ"]) << nextDay.dump();
    // The second day in a row pays more than the first: 500 + 1000 gives the balance of 1500.
    EXPECT_EQ(nextDay["data"]["coin"], 1000);
    EXPECT_EQ(bonusBalance(), 1500);
    EXPECT_EQ(dailyRecord()["count"], 2);
}

TEST_F(RewardsTest, DailyCycleWrapsAfterTheSeventhDay)
{
    std::int64_t total = 0;
    for (int day = 0; day < 7; ++day) {
        const Json reply = claim();
        ASSERT_TRUE(reply["succ"]) << day << reply.dump();
        total += reply["data"]["coin"].get<std::int64_t>();
        // The clock moves between claims but not after the last one, so the checks below still run
        // on the day of the seventh claim. The extra second puts each claim just past midnight.
        if (day < 6)
            _sandbox->clock().advance(untilIndiaMidnight() + 1);
    }
    EXPECT_EQ(bonusBalance(), total);
    // On the day of the seventh claim every day shows as collected.
    EXPECT_EQ(dailyRecord()["count"], 0);
    // The count is back at 0, but that must not be taken for a fresh start: a further claim on
    // this day is refused.
    EXPECT_FALSE(claim()["succ"]);
    _sandbox->clock().advance(untilIndiaMidnight() + 1);
    // The next day starts a new cycle: no record, and day 1 pays again.
    EXPECT_TRUE(dailyRecord().is_null());
    EXPECT_EQ(claim()["data"]["coin"], 500);
}

TEST_F(RewardsTest, UnknownActivityIsRefused)
{
    const Json reply = post("activities/collect", _token, { { "activityId", 7 } });
    EXPECT_FALSE(reply["succ"]);
    EXPECT_EQ(reply["status"], 404);
}

} // namespace
