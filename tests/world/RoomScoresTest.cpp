/*
 * Checks how rooms and avatars work out points, score tables, practice mode, drop scores and short
 * names, with no world or server around them. Objects are built from fixture JSON, with a field
 * overwritten where a case needs it, and then asked directly or fed the calls a server would make.
 * The ScoreTable and BattleStart tests run as sequences: each step works on the table the step
 * before it left, so their order matters.
 */
#include "tests/world/EntityFixtures.h"
#include "world/Avatar.h"
#include "world/DealRoom.h"
#include "world/PointRoom.h"
#include "world/PoolRoom.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Json = nlohmann::json;

namespace {

// Works on its own copy of props and replaces a table already in it; Json::parse throws on
// malformed text.
Json withScores(Json props, const char* scores)
{
    props["scores"] = Json::parse(scores);
    return props;
}

struct PointsCase {
    const char* name;
    // A function instead of a finished room, so the room is built inside the test and not while
    // the cases are registered.
    std::function<std::shared_ptr<RegularRoom>()> room;
    int player;
    int points;
};

class UserPoints : public ::testing::TestWithParam<PointsCase> { };

TEST_P(UserPoints, FollowTheVariant)
{
    EXPECT_EQ(GetParam().room()->getUserPts(GetParam().player), GetParam().points);
}

// Scores may be numbers or texts: row 102 sums to 40 + 2 = 42. Row 101 sums to -5, which a deal
// room adds to chips of 160 for 155 and a point room ignores.
const char* twoRows = R"([{"id":101,"scores":[-20,15]},{"id":102,"scores":[40,"2"]}])";

INSTANTIATE_TEST_SUITE_P(Rooms, UserPoints,
    ::testing::Values(
        PointsCase { "PointsAlwaysZero",
            [] { return std::make_shared<PointRoom>(withScores(fixtures::pointRoom(), twoRows)); },
            101, 0 },
        PointsCase { "PoolSumsTheRow",
            [] { return std::make_shared<PoolRoom>(withScores(fixtures::poolRoom(), twoRows)); },
            102, 42 },
        PointsCase { "PoolWithoutARow",
            [] { return std::make_shared<PoolRoom>(withScores(fixtures::poolRoom(), twoRows)); },
            103, 0 },
        PointsCase { "DealsAddTheRowToTheChips",
            [] { return std::make_shared<DealRoom>(withScores(fixtures::dealRoom(), twoRows)); },
            101, 155 },
        PointsCase { "DealsWithoutARow",
            [] { return std::make_shared<DealRoom>(withScores(fixtures::dealRoom(), twoRows)); },
            103, 160 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreTable, ReportOfDealOneReplacesTheSeriesAndLaterReportsAppend)
{
    PoolRoom room(withScores(fixtures::poolRoom(), twoRows));
    std::vector<BattleResult> seen;
    room.onTriggerEvent_Room_Report("report", [&](const auto& results) { seen = results; });
    // The outer list holds the arguments of the call, and its one element is the list of results.
    // Score "30" is read as the number 30 and a missing coin as 0. This first report replaces the
    // table, so row 102 disappears.
    room._serv_trigger(
        "report", Json::parse(R"([[{"id":101,"score":"30","coin":0},{"id":103,"score":0}]])"));
    EXPECT_THAT(room.scores(), ElementsAre(ScoreItem { 101, { 30 } }, ScoreItem { 103, { 0 } }));
    EXPECT_THAT(seen, ElementsAre(BattleResult { 101, 30, 0 }, BattleResult { 103, 0, 0 }));

    room.mergeModify({ { "round", 2 } });
    // In round 2 the scores are appended: 103 goes from {0} to {0, 25}, 104 gets a row without
    // filler for the missed deal, and 101, absent from the report, keeps its row.
    room._serv_report({ { 103, 25, 0 }, { 104, 80, 0 } });
    EXPECT_THAT(room.scores(),
        ElementsAre(
            ScoreItem { 101, { 30 } }, ScoreItem { 103, { 0, 25 } }, ScoreItem { 104, { 80 } }));
    EXPECT_EQ(room.getUserPts(103), 25);

    room._serv_trigger("result", Json::parse(R"([[{"id":103,"score":0,"coin":9000}]])"));
    // A result empties the table but keeps the property, unlike a room that had no table to begin
    // with.
    EXPECT_TRUE(room.hasProp("scores"));
    EXPECT_TRUE(room.scores().empty());
}

TEST(ScoreTable, AReportStartsATableThatWasAbsent)
{
    PointRoom room(fixtures::pointRoom());
    room._serv_result();
    EXPECT_FALSE(room.hasProp("scores"));
    room._serv_report({ { 101, 12, -600 } });
    EXPECT_THAT(room.scores(), ElementsAre(ScoreItem { 101, { 12 } }));
}

TEST(BattleStart, SetsTheTossThePileAndANewDealId)
{
    PoolRoom room(fixtures::poolRoom());
    const auto before = RoomBase::fileTimeNow();
    room.onBattleStart(std::vector<TossItem> { { 102, 14 }, { 101, 3 } }, std::vector<int> { 50 });
    const auto after = RoomBase::fileTimeNow();
    EXPECT_THAT(room.comps(), ElementsAre(TossItem { 102, 14 }, TossItem { 101, 3 }));
    EXPECT_THAT(room.c_open(), ElementsAre(50));
    EXPECT_GE(room.timestamp(), before);
    EXPECT_LE(room.timestamp(), after);
    // 2024-01-01 UTC is 133485408000000000 in file time.
    EXPECT_GT(room.timestamp(), 133485408000000000 / 1000);
    // The empty score table got one row per player, in toss order.
    EXPECT_THAT(room.scores(), ElementsAre(ScoreItem { 102, {} }, ScoreItem { 101, {} }));

    // A rebuild without toss or pile keeps both, and a filled table is left as it is.
    room._serv_report({ { 102, 10, 0 } });
    // The report above replaced the whole table, leaving 102 alone; the rebuild must not add a row
    // for 101 again, as the table is no longer empty.
    room.onBattleStart(std::nullopt, std::nullopt);
    EXPECT_THAT(room.c_open(), ElementsAre(50));
    EXPECT_THAT(room.scores(), ElementsAre(ScoreItem { 102, { 10 } }));

    PointRoom point(fixtures::pointRoom());
    point.onBattleStart(std::vector<TossItem> { { 101, 3 } }, std::nullopt);
    EXPECT_FALSE(point.hasProp("scores"));
}

TEST(Practice, IsTheLowFourBitsOfTheModeBeingZero)
{
    // The modes in hex: 0x10 and 0x120 end in 0, 0x11 and 0x361 end in 1.
    for (const auto& [mode, practice] : std::vector<std::pair<int, bool>> {
             { 16, true }, { 288, true }, { 17, false }, { 0x361, false } }) {
        auto props = fixtures::poolRoom();
        props["mode"] = mode;
        EXPECT_EQ(PoolRoom(props).isPracticeMode(), practice) << mode;
    }
}

struct DropCase {
    const char* name;
    int turn;
    bool leave;
    int score;
};

class DropScore : public ::testing::TestWithParam<DropCase> { };

TEST_P(DropScore, FollowsTheTurnsPlayed)
{
    auto props = fixtures::avatar();
    props["turn"] = GetParam().turn;
    EXPECT_EQ(Avatar(props).getDropScore(GetParam().leave), GetParam().score);
}

// The score steps up at turns 3 and 5. Leaving counts like one turn more in the cases here: turn 2
// gives the 40 of turn 3, turn 4 the 80 of turn 5.
INSTANTIATE_TEST_SUITE_P(Turns, DropScore,
    ::testing::Values(DropCase { "Turn0", 0, false, 20 }, DropCase { "Turn2", 2, false, 20 },
        DropCase { "Turn3", 3, false, 40 }, DropCase { "Turn4", 4, false, 40 },
        DropCase { "Turn5", 5, false, 80 }, DropCase { "LeaveOnTurn2", 2, true, 40 },
        DropCase { "LeaveOnTurn4", 4, true, 80 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShortName, KeepsEighteenCharactersAndShortensLongerNames)
{
    const auto shortName = [](const std::string& name) {
        auto props = fixtures::avatar();
        props["name"] = name;
        return Avatar(props).shortName();
    };
    EXPECT_EQ(shortName("abcdefghijklmnopqr"), "abcdefghijklmnopqr");
    EXPECT_EQ(shortName("abcdefghijklmnopqrs"), "abcdefghijklmno...");
    // Characters, not bytes: 18 Devanagari letters stay whole, 19 are cut at a letter.
    std::string hindi;
    for (int i = 0; i < 18; ++i)
        hindi += "\u0915";
    EXPECT_EQ(shortName(hindi), hindi);
    // Nineteen letters become 15 and three dots, 18 characters again. Each Devanagari letter takes
    // 3 bytes in UTF-8, so the cut falls after byte 45.
    EXPECT_EQ(shortName(hindi + "\u0916"), hindi.substr(0, 15 * 3) + "...");
}

} // namespace
