/*
 * Checks how GameStart::updateLoginHistoryInfo swaps a token inside the JSON list kept under
 * login_history_info. Each test writes the stored text, calls the function with old and new, and
 * compares the whole stored string, so field order and spacing count too.
 */
#include "core/Config.h"
#include "engine/store/KeyValueStore.h"
#include "loading/GameStart.h"
#include "registry/Constants.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class LoginHistoryTest : public ::testing::Test {
protected:
    void SetUp() override { Constants::init({ .dataDir = dir.path(), .host = {} }); }
    void TearDown() override { Constants::shutdown(); }

    TempDir dir;
};

TEST_F(LoginHistoryTest, EntryOfTheOldTokenIsRewritten)
{
    // The extra field must survive the rewrite, and the entry with token a must stay as it is.
    const QString history = QStringLiteral(
        R"([{"type":"phone","token":"a","imgUrl":"x"},{"type":"phone","token":"old","imgUrl":"y","extra":1}])");
    Constants::store().set(QStringLiteral("login_history_info"), history);

    GameStart::updateLoginHistoryInfo("old", "new");

    EXPECT_EQ(Constants::store().get(QStringLiteral("login_history_info")),
        QStringLiteral(
            R"([{"type":"phone","token":"a","imgUrl":"x"},{"type":"phone","token":"new","imgUrl":"y","extra":1}])"));
}

TEST_F(LoginHistoryTest, WithoutTheOldTokenIsLeftAlone)
{
    const QString history = QStringLiteral(R"([{"type":"phone","token":"a","imgUrl":"x"}])");
    // Empty text, text that is not JSON and a list with no matching token must each come back
    // unchanged.
    for (const QString& stored : { QString(), QStringLiteral("not json"), history }) {
        Constants::store().set(QStringLiteral("login_history_info"), stored);
        GameStart::updateLoginHistoryInfo("old", "new");
        EXPECT_EQ(Constants::store().get(QStringLiteral("login_history_info")), stored);
    }
}

} // namespace
