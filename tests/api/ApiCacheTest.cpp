/*
 * Checks what the API caches hold after each kind of reply. A CacheUnderTest bundles the actions
 * for one cache, and a CacheCase pairs it with an outcome and the expected state. The
 * parameterised test sets up the reply, seeds the cache, runs the operation and compares the
 * state. Because the seed and the reply carry different values, the state tells whether the cache
 * was kept, replaced or emptied.
 */
#include "tests/api/ApiFixture.h"

#include <functional>

// How each cache reacts to an accepted reply, a refused one and a failed request. Every cache is
// seeded with a "seed" record first; replies carry a "reply" record.
enum class Outcome { Accepted, Refused, RefusedWithData, Dropped, Undecodable };

// Hides the different cache types behind three callbacks, so one test body serves them all. A new
// cache needs a seed and a reply that state() can tell apart.
struct CacheUnderTest {
    const char* name;
    QByteArray replyData; // the payload JSON of a reply
    std::function<void()> seed;
    std::function<bool()> run; // runs the operation; false when it failed
    std::function<std::string()> state; // "seed", "reply", "none" or "empty"
};

struct CacheCase {
    const char* name;
    // Points at a namespace-scope constant, which lives as long as the case table.
    const CacheUnderTest* cache;
    Outcome outcome;
    const char* expected;

    // GoogleTest finds this overload and prints the case name in failure messages instead of the
    // raw bytes.
    friend void PrintTo(const CacheCase& row, std::ostream* os) { *os << row.name; }
};

namespace {

// Runs the task and reports only whether it finished without an error. A reply with succ false
// still counts as success here, since the operation itself completed.
template <class T> bool succeeds(QCoro::Task<T> task)
{
    const auto outcome = runTask(std::move(task));
    return outcome.finished && !outcome.error;
}

const CacheUnderTest profile { "Profile", R"({"name":"reply"})",
    [] {
        UserApi::userProfileCache.emplace();
        UserApi::userProfileCache->name = "seed";
    },
    [] { return succeeds(UserApi::getProfile()); },
    [] { return UserApi::userProfileCache ? UserApi::userProfileCache->name : "none"; } };

const CacheUnderTest messages { "Messages", R"([{"id":"reply"}])",
    [] {
        UserApi::messageCache.assign(1, MessageModel {});
        UserApi::messageCache.front().id = "seed";
    },
    [] { return succeeds(UserApi::getMessage()); },
    [] { return UserApi::messageCache.empty() ? "empty" : UserApi::messageCache.front().id; } };

// The three KYC operations write to the same cache, so they share this reader and the seeding
// below.
std::string kycState()
{
    return WalletApi::userKycdocCache ? WalletApi::userKycdocCache->full_name : "none";
}

void seedKyc()
{
    WalletApi::userKycdocCache.emplace();
    WalletApi::userKycdocCache->full_name = "seed";
}

const CacheUnderTest kycGet { "KycGet", R"({"full_name":"reply"})", seedKyc,
    [] { return succeeds(WalletApi::getKycdoc()); }, kycState };
const CacheUnderTest kycPan { "KycPan", R"({"full_name":"reply"})", seedKyc,
    [] { return succeeds(WalletApi::verifyPanInfo()); }, kycState };
const CacheUnderTest kycAddress { "KycAddress", R"({"full_name":"reply"})", seedKyc,
    [] { return succeeds(WalletApi::verifyAddressInfo()); }, kycState };

// This record has no text to mark, so the number does it: total 1 means the seed and 2 the reply.
const CacheUnderTest online { "Online", R"({"total":2})",
    [] {
        GameApi::onlineData.emplace();
        GameApi::onlineData->total = 1;
    },
    [] { return succeeds(GameApi::getOnlineData()); },
    []() -> std::string {
        if (!GameApi::onlineData)
            return "none";
        return GameApi::onlineData->total == 2 ? "reply" : "seed";
    } };

// Builds the case name from its arguments, so CACHE_ROW(profile, Dropped, "seed") is named
// profile_Dropped.
#define CACHE_ROW(cache, outcome, expected)                                                        \
    CacheCase                                                                                      \
    {                                                                                              \
#cache "_" #outcome, &cache, Outcome::outcome, expected                                    \
    }

// Two policies show here. The profile and KYC caches keep the seed on a refusal, even one that
// carries data. Messages and online data take over whatever the refusal held: its data if there is
// some, otherwise nothing. A dropped or undecodable reply leaves the seed in place in every row.
const CacheCase cacheCases[] = {
    CACHE_ROW(profile, Accepted, "reply"),
    CACHE_ROW(profile, Refused, "seed"),
    CACHE_ROW(profile, RefusedWithData, "seed"),
    CACHE_ROW(profile, Dropped, "seed"),
    CACHE_ROW(profile, Undecodable, "seed"),
    CACHE_ROW(messages, Accepted, "reply"),
    CACHE_ROW(messages, Refused, "empty"),
    CACHE_ROW(messages, RefusedWithData, "reply"),
    CACHE_ROW(messages, Dropped, "seed"),
    CACHE_ROW(messages, Undecodable, "seed"),
    CACHE_ROW(kycGet, Accepted, "reply"),
    CACHE_ROW(kycGet, Refused, "seed"),
    CACHE_ROW(kycGet, Dropped, "seed"),
    CACHE_ROW(kycGet, Undecodable, "seed"),
    CACHE_ROW(kycPan, Accepted, "reply"),
    CACHE_ROW(kycPan, Refused, "seed"),
    CACHE_ROW(kycPan, Dropped, "seed"),
    CACHE_ROW(kycAddress, Accepted, "reply"),
    CACHE_ROW(kycAddress, Refused, "seed"),
    CACHE_ROW(kycAddress, RefusedWithData, "seed"),
    CACHE_ROW(kycAddress, Dropped, "seed"),
    CACHE_ROW(online, Accepted, "reply"),
    CACHE_ROW(online, Refused, "none"),
    CACHE_ROW(online, RefusedWithData, "reply"),
    CACHE_ROW(online, Dropped, "seed"),
    CACHE_ROW(online, Undecodable, "seed"),
};

#undef CACHE_ROW

} // namespace

class ApiCacheTest : public ApiFixture, public ::testing::WithParamInterface<CacheCase> { };

TEST_P(ApiCacheTest, CacheFollowsTheReply)
{
    const CacheCase& row = GetParam();
    const QByteArray data = row.cache->replyData;
    switch (row.outcome) {
    case Outcome::Accepted:
        answerWith(R"({"succ":true,"code":0,"status":0,"data":)" + data + R"(,"msg":""})");
        break;
    case Outcome::Refused:
        // There is no data member at all, and the HTTP status is 400 as well.
        answerWith(R"({"succ":false,"code":1,"status":1,"msg":"no"})", 400);
        break;
    case Outcome::RefusedWithData:
        // Sent with the default HTTP status 200, so only succ marks the refusal.
        answerWith(R"({"succ":false,"data":)" + data + R"(,"msg":"no"})");
        break;
    case Outcome::Dropped:
        dropEveryRequest();
        break;
    case Outcome::Undecodable:
        // The data is valid and comes before the bad status. The cache must still keep its seed,
        // so nothing may be stored until the whole reply has decoded.
        answerWith(R"({"succ":true,"data":)" + data + R"(,"status":"broken"})");
        break;
    }
    // Seeding must come before the run; SetUp has left the caches empty, and an untouched cache
    // could not be told from a cleared one.
    row.cache->seed();

    // A refusal is a normal result for the caller; only a lost or undecodable reply makes the
    // operation fail.
    const bool failed = row.outcome == Outcome::Dropped || row.outcome == Outcome::Undecodable;
    EXPECT_EQ(row.cache->run(), !failed);
    EXPECT_EQ(row.cache->state(), row.expected);
}

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Caches, ApiCacheTest, ::testing::ValuesIn(cacheCases),
    [](const auto& info) { return info.param.name; });

// The local copy stands at 50 when the reply arrives. The result must be the server's 70, neither
// the edited value nor a mix of both.
TEST_F(ApiFixture, AcceptedProfileReplacesALocallyEditedCopy)
{
    UserApi::userProfileCache.emplace();
    UserApi::userProfileCache->winnings = 100;
    UserApi::userProfileCache->winnings -= 50; // a withdrawal's local edit
    answerWith(R"({"succ":true,"data":{"uid":5,"winnings":70}})");
    ASSERT_TRUE(runTask(UserApi::getProfile()).value);
    EXPECT_EQ(UserApi::userProfileCache->winnings, 70.0F);
}
