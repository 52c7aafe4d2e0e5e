/*
 * Checks the registry's region rule and that an access token outlives a restart, each test in a
 * temporary data folder of its own. Constants is initialised before each test and shut down after
 * it. The Config fields a test writes are static, so TearDown clears them too, or they would carry
 * over into the next test.
 */
#include "core/Config.h"
#include "engine/store/KeyValueStore.h"
#include "registry/Constants.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { Constants::init({ .dataDir = dir.path(), .host = {} }); }
    void TearDown() override
    {
        Constants::shutdown();
        Config::accessToken.clear();
    }

    TempDir dir;
};

struct AreaCase {
    const char* name;
    const char* country;
    const char* region;
    bool restricted;
};

class ForbiddenAreaTest : public ::testing::TestWithParam<AreaCase> {
protected:
    void SetUp() override { Constants::init({ .dataDir = dir.path(), .host = {} }); }
    void TearDown() override
    {
        Constants::shutdown();
        Config::country.clear();
        Config::region.clear();
    }

    TempDir dir;
};

TEST_P(ForbiddenAreaTest, AppliesTheRegionRule)
{
    Config::country = GetParam().country;
    Config::region = GetParam().region;
    // Only an Indian region off the list is open. Case and spaces do not count, so " SIKKIM " and
    // "Naga land" are both restricted, and so is an empty country or region.
    EXPECT_EQ(Constants::isForbenArea(), GetParam().restricted);
}

INSTANTIATE_TEST_SUITE_P(Regions, ForbiddenAreaTest,
    ::testing::Values(AreaCase { "OpenState", "india", "Maharashtra", false },
        AreaCase { "CountryInCapitals", "INDIA", "Goa", false },
        AreaCase { "ListedState", "india", "Telangana", true },
        AreaCase { "ListedWithoutSpace", "india", "AndhraPradesh", true },
        AreaCase { "ListedInCapitalsWithSpaces", "india", " SIKKIM ", true },
        AreaCase { "ListedSpacedOut", "india", "Naga land", true },
        AreaCase { "OtherCountry", "nepal", "Bagmati", true },
        AreaCase { "NoCountry", "", "Goa", true }, AreaCase { "NoRegion", "india", "", true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistryTest, AccessTokenIsStoredAndReloaded)
{
    Constants::updateAccessToken("tok-1");
    EXPECT_EQ(Config::accessToken, "tok-1");
    EXPECT_EQ(Constants::store().get(QStringLiteral("access_token")), QStringLiteral("tok-1"));

    // A new process finds the token in the store.
    Constants::shutdown();
    // The same folder is passed again, so the second init opens the store the first one wrote.
    Constants::init({ .dataDir = dir.path(), .host = {} });
    EXPECT_EQ(Constants::getAccessToken(), "tok-1");
}

} // namespace
