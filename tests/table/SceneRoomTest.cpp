// The real scene given a room and its avatars put into the world the way the server's "create"
// calls do: the dealer mark for toss lists with players out of the series, and the room panel's
// prizes in Hindi.
#include "registry/Constants.h"
#include "table/GameScene.h"
#include "table/SeatView.h"
#include "tests/table/TableFixture.h"
#include "tests/world/EntityFixtures.h"
#include "world/PointRoom.h"
#include "world/PoolRoom.h"
#include "world/RumWorld.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

const char* const kNames[] = { "Asha", "Bala", "Chetan", "Devi" };

// Avatars 21 (the player), 22, 23, 24 in toss order; `out` are out of the series (b_state 5).
struct DealerCase {
    std::vector<int> out;
    int first;
    int dealer;
};

void PrintTo(const DealerCase& c, std::ostream* os)
{
    *os << "first " << c.first << ", out " << ::testing::PrintToString(c.out);
}

class SceneRoomTest : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        load();
    }
    void TearDown() override
    {
        RumWorld& world = Constants::world();
        world.room.reset();
        world.avat.reset();
        world.avats.clear();
        TableFixture::TearDown();
    }
    void load() { ASSERT_TRUE(loadScene()); }
};

class DealerMarkTest : public SceneRoomTest, public ::testing::WithParamInterface<DealerCase> {
protected:
    // The seat ids whose dealer mark shows.
    std::vector<int> dealersShown() const
    {
        std::vector<int> ids;
        for (const auto& seat : scene()->_seatView->seats)
            if (seat->isTaken() && seat->dealIcon.isVisible())
                ids.push_back(seat->avatId);
        return ids;
    }
};

TEST_P(DealerMarkTest, TheMarkGoesToTheActivePlayerBeforeTheFirst)
{
    const DealerCase& c = GetParam();
    RumWorld& world = Constants::world();
    nlohmann::json comps = nlohmann::json::array();
    for (int id : { 21, 22, 23, 24 })
        comps.push_back({ { "id", id }, { "card", 0 } });
    auto room = std::make_shared<PoolRoom>(
        nlohmann::json { { "id", 1 }, { "room_id", 1001 }, { "state", 0 }, { "t_size", 6 },
            { "round", 3 }, { "type", 2 }, { "mode", 256 + 96 }, { "comps", comps } });
    world.room = room;
    world.avats.clear();
    for (int id : { 21, 22, 23, 24 }) {
        const bool out = std::find(c.out.begin(), c.out.end(), id) != c.out.end();
        world.avats[id] = std::make_shared<Avatar>(
            nlohmann::json { { "id", id }, { "uid", 900 + id }, { "name", kNames[id - 21] },
                { "a_state", 1 }, { "b_state", out ? 5 : 2 }, { "seat_no", id - 21 } });
    }
    world.avat = world.avats[21];
    scene()->onEntityCreateEvent(room, true);
    for (int id : { 21, 22, 23, 24 })
        scene()->onEntityCreateEvent(world.avats[id], true);
    scene()->_seatView->updateFirstId(c.first);
    frames(3);
    EXPECT_THAT(dealersShown(), ::testing::ElementsAre(c.dealer));
}

INSTANTIATE_TEST_SUITE_P(TossLists, DealerMarkTest,
    ::testing::Values(DealerCase { {}, 24, 23 }, DealerCase { {}, 21, 24 },
        DealerCase { { 22 }, 24, 23 }, DealerCase { { 22 }, 23, 21 }, DealerCase { { 24 }, 21, 23 },
        DealerCase { { 22, 23 }, 24, 21 }));

// The first and second prizes of a cash Pool table read in the player's language.
TEST_F(SceneRoomTest, ThePrizePlacesAreSaidInHindi)
{
    Constants::i18n().switchLang(u"hindi"_s);
    auto room = std::make_shared<PoolRoom>(nlohmann::json { { "id", 1 }, { "room_id", 1001 },
        { "state", 0 }, { "t_size", 6 }, { "round", 1 }, { "type", 2 }, { "mode", 256 + 96 + 1 },
        { "e_fee", 1000 }, { "s_top", 101 },
        { "prize", { { { "no", 1 }, { "coin", 30000 } }, { { "no", 2 }, { "coin", 12000 } } } } });
    Constants::world().room = room;
    scene()->onEntityCreateEvent(room, true);
    clickButton(u"menu_top/mid/prize"_s);
    frames(5);
    ASSERT_TRUE(node(u"menu_top/mid/prize/rank"_s).isVisible());
    const QString first = node(u"menu_top/mid/prize/rank/text_no_1"_s).text();
    const QString second = node(u"menu_top/mid/prize/rank/text_no_2"_s).text();
    EXPECT_TRUE(first.startsWith(u"पहला "_s)) << first.toStdString();
    EXPECT_TRUE(second.startsWith(u"दूसरा "_s)) << second.toStdString();
    EXPECT_TRUE(first.endsWith(u"300"_s)) << first.toStdString();
    Constants::i18n().switchLang(u"en"_s);
}

// The room panel names what its amount is: a Points table's value per point, any other table's
// entry fee.
TEST_F(SceneRoomTest, TheFeeCaptionNamesAPointValueAtPointsTables)
{
    const QString caption = u"menu_top/mid/label_fee/text_title"_s;
    auto points = std::make_shared<PointRoom>(fixtures::pointRoom());
    Constants::world().room = points;
    scene()->onEntityCreateEvent(points, true);
    EXPECT_EQ(node(caption).text(), Constants::i18n().text(u"text_point_value"_s));
    auto pool = std::make_shared<PoolRoom>(fixtures::poolRoom(2));
    Constants::world().room = pool;
    scene()->onEntityCreateEvent(pool, true);
    EXPECT_EQ(node(caption).text(), Constants::i18n().text(u"text_entry_fee"_s));
}

} // namespace
