// A deal through the screen against the sandbox's bot.
#include "table/GameScene.h"
#include "table/TableView.h"
#include "tests/table/TableFixture.h"
#include "world/RumWorld.h"

#include "core/Constants.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

class DealTest : public TableFixture { };

TEST_F(DealTest, SceneResolvesEveryElementAndDealsTheHand)
{
    ASSERT_TRUE(signIn("919822000011"));
    ASSERT_TRUE(enterTable(1, 32));
    for (const QString& path : GameScene::elementPaths())
        EXPECT_TRUE(node(path).isValid()) << path.toStdString();
    ASSERT_TRUE(waitForHand());
    const auto cards = hand();
    EXPECT_EQ(cards.size(), 13u);
    const std::vector<int> server = Constants::world().avat->cards();
    std::vector<int> shown;
    for (const auto& card : cards)
        shown.push_back(card.code);
    EXPECT_THAT(shown, ::testing::UnorderedElementsAreArray(server));
    engine->grabWindow().save(u"/tmp/table-test.png"_s);
}

} // namespace
