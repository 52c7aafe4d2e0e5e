/*
 * Loads game configurations through the real API call and checks how they are decoded and then
 * looked up by room type, mode and channel. The fixture's loader queues a canned reply, runs the
 * request and stores the decoded data in the static Config, which the lookups read. Since that
 * state is shared by the whole process, the fixture resets it after each test. A last test,
 * without the fixture, checks that changing the web host rebuilds the page addresses.
 */
#include "tests/api/ApiFixture.h"

namespace {

// Carries the edge cases the tests rely on: a null inside a string list, an empty range, and two
// points_config entries with the same mode 273 but fees 8000 and 1. Changing these values changes
// what the lookups below prove.
const char* const fullConfig = R"({"succ":true,"code":0,"status":0,"msg":"","data":{
  "min_recharge_amount":10,"max_recharge_amount":50000,
  "min_withdraw_amount":100,"max_withdraw_amount":20000,
  "lost_cashback_rate":0.05,"first_deposit_rate":1.0,"gst_recharge_rate":0.28,
  "gst_bonus_rate_range":[0.1,0.2],"gst_cash_bonus_rate_range":[],
  "detect_legal_state":true,"battle_nodes":["ws://a"],"illegal_state_list":["Sikkim",null],
  "token":"t",
  "channel_config":[{"channel":"default","is_cash_mode":true,"recharge_channel":"r0","withdraw_channel":"w0"},
                    {"channel":"talbrix0220","is_cash_mode":false,"recharge_channel":"r1","withdraw_channel":"w1"}],
  "withdraw_items":[100,500,1000],
  "points_config":[{"mode":273,"entry_fee":8000,"service_fee":0.15,"table_size":2,"point_value":100},
                   {"mode":273,"entry_fee":1}],
  "pool_config":[{"mode":529,"score_top":101,"table_size":6}],
  "deals_config":[{"mode":785,"round_top":2}]}})";

} // namespace

class GameConfigTest : public ApiFixture {
protected:
    void TearDown() override
    {
        Config::gameConfig = {};
        // ChannelConfigFallsBackToDefault replaces this value and also expects it at its start,
        // where it selects the entry with recharge channel "r1".
        Config::packageChannel = "talbrix0220";
    }

    // The reply must be queued before the request runs. A failed assertion leaves only this
    // helper, so the calling test goes on with the configuration that was there before.
    void loadConfig(const char* body)
    {
        answerWith(body);
        const auto outcome = runTask(GameApi::getGameConfig());
        ASSERT_TRUE(outcome.value && outcome.value->succ && outcome.value->data);
        Config::gameConfig = *outcome.value->data;
    }
};

TEST_F(GameConfigTest, DecodesEveryField)
{
    loadConfig(fullConfig);
    const GameConfig& config = Config::gameConfig;
    EXPECT_EQ(config.max_recharge_amount, 50000);
    EXPECT_EQ(config.min_withdraw_amount, 100);
    EXPECT_DOUBLE_EQ(config.gst_recharge_rate, 0.28);
    EXPECT_EQ(config.gst_bonus_rate_range, (std::vector<double> { 0.1, 0.2 }));
    EXPECT_TRUE(config.detect_legal_state);
    // A null element becomes an empty string and keeps its place, so the list still has two
    // entries.
    EXPECT_EQ(config.illegal_state_list, (std::vector<std::string> { "Sikkim", "" }));
    EXPECT_EQ(config.withdraw_items, (std::vector<std::int32_t> { 100, 500, 1000 }));
    ASSERT_EQ(config.points_config.size(), 2U);
    EXPECT_DOUBLE_EQ(config.points_config[0].point_value, 100);
    // at() throws on an empty list, which GoogleTest reports as a failure, where operator[] would
    // be undefined behaviour.
    EXPECT_EQ(config.pool_config.at(0).score_top, 101);
    EXPECT_EQ(config.deals_config.at(0).round_top, 2);
}

struct RoomCase {
    const char* name;
    int type;
    int mode;
    // nullopt means that no room may be found. Zero means a room is found whose JSON has no
    // entry_fee, as in the pool and deals entries.
    std::optional<double> entryFee;

    friend void PrintTo(const RoomCase& row, std::ostream* os) { *os << row.name; }
};

class RoomConfigTest : public GameConfigTest, public ::testing::WithParamInterface<RoomCase> { };

TEST_P(RoomConfigTest, FindsTheFirstEntryOfTheTypesList)
{
    loadConfig(fullConfig);
    const auto room = Config::getRoomConfig(GetParam().type, GetParam().mode);
    // Fatal, so the fee below is dereferenced only when both sides hold a value.
    ASSERT_EQ(room.has_value(), GetParam().entryFee.has_value());
    if (room) {
        EXPECT_DOUBLE_EQ(room->entry_fee, *GetParam().entryFee);
    }
}

// Type 1 searches the points list, 2 the pool list and 3 the deals list. Mode 273 exists for type
// 1 only, so asking for it with type 2 must find nothing. PointsFirstOfTwo expects 8000, not 1,
// because the first match wins.
INSTANTIATE_TEST_SUITE_P(Lookups, RoomConfigTest,
    ::testing::Values(RoomCase { "PointsFirstOfTwo", 1, 273, 8000 }, RoomCase { "Pool", 2, 529, 0 },
        RoomCase { "Deals", 3, 785, 0 }, RoomCase { "ModeOfAnotherType", 2, 273, std::nullopt },
        RoomCase { "UnknownType", 4, 273, std::nullopt },
        RoomCase { "UnknownMode", 1, 1, std::nullopt }),
    [](const auto& info) { return info.param.name; });

TEST_F(GameConfigTest, EmptyRoomListsGiveNoRoomConfig)
{
    // Covers three ways to have no rooms: an empty list, null, and deals_config missing
    // altogether.
    loadConfig(R"({"succ":true,"data":{"points_config":[],"pool_config":null}})");
    for (int type = 1; type <= 3; ++type)
        EXPECT_FALSE(Config::getRoomConfig(type, 273)) << type;
}

TEST_F(GameConfigTest, ChannelConfigFallsBackToDefault)
{
    loadConfig(fullConfig);
    EXPECT_EQ(Config::getChannelConfig()->recharge_channel, "r1");
    Config::packageChannel = "elsewhere";
    EXPECT_EQ(Config::getChannelConfig()->recharge_channel, "r0");

    // The package channel is still "elsewhere" here. The fallback looks for an entry named
    // "default" and does not simply take the first one, so a list holding just "x" gives nothing.
    loadConfig(R"({"succ":true,"data":{"channel_config":[{"channel":"x"}]}})");
    EXPECT_FALSE(Config::getChannelConfig());
}

TEST(ConfigTest, WebHostRebuildsThePageAddresses)
{
    // A copy, because setWebHost replaces the static value and this test has to restore it itself.
    const std::string before = Config::webHost;
    EXPECT_EQ(Config::privacyUrl, before + "/privacy-policy.html");
    Config::setWebHost("https://example.test");
    EXPECT_EQ(Config::privacyUrl, "https://example.test/privacy-policy.html");
    EXPECT_EQ(Config::termsUrl, "https://example.test/tems-condition.html");
    EXPECT_EQ(Config::refundUrl, "https://example.test/refund-policy.html");
    EXPECT_EQ(Config::contactUrl, "https://example.test/contact.html");
    EXPECT_EQ(Config::aboutUrl, "https://example.test/about-us.html");
    Config::setWebHost(before);
}
