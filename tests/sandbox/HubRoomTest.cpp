// Tables on the game hub: findRoom, the replicated room and avatars, bots, ready and leave.
#include "sandbox/GameServer.h"
#include "sandbox/Ledger.h"
#include "tests/sandbox/HubTestBase.h"

#include <gmock/gmock.h>
#include <set>

using ::testing::HasSubstr;
using Json = nlohmann::json;

namespace {

enum class Kind { Int, Double, Text, List };

// Int and Double exclude each other: 0 passes as Int but not as Double, while 0.0 is the reverse.
// A timer sent without a fraction part therefore fails.
bool hasKind(const Json& v, Kind kind)
{
    switch (kind) {
    case Kind::Int:
        return v.is_number_integer();
    case Kind::Double:
        return v.is_number_float();
    case Kind::Text:
        return v.is_string();
    case Kind::List:
        return v.is_array();
    }
    // Reached only by a value outside the enumeration; the switch handles each named kind.
    return false;
}

// The wire types of the replicated properties.
const std::pair<const char*, Kind> kRoomProps[] = { { "id", Kind::Int }, { "room_id", Kind::Int },
    { "state", Kind::Int }, { "t_size", Kind::Int }, { "round", Kind::Int }, { "c_num", Kind::Int },
    { "c_open", Kind::List }, { "joker", Kind::Int }, { "c_id", Kind::Int }, { "f_id", Kind::Int },
    { "timer_cd", Kind::Double }, { "timer", Kind::Double }, { "timestamp", Kind::Int },
    { "finish_id", Kind::Int }, { "f_cards", Kind::List }, { "comps", Kind::List },
    { "type", Kind::Int }, { "mode", Kind::Int }, { "e_fee", Kind::Int }, { "prize", Kind::List },
    { "scores", Kind::List } };
const std::pair<const char*, Kind> kAvatarProps[] = { { "id", Kind::Int }, { "a_state", Kind::Int },
    { "b_state", Kind::Int }, { "turn", Kind::Int }, { "uid", Kind::Int }, { "img", Kind::Text },
    { "name", Kind::Text }, { "gender", Kind::Int }, { "level", Kind::Int }, { "coin", Kind::Int },
    { "seat_no", Kind::Int }, { "cards", Kind::List }, { "s_cards", Kind::List } };

// Checks that each listed property is present and of its kind; extra properties are ignored.
// ASSERT_TRUE leaves only this function, so the calling test goes on after a missing property. The
// presence check has to come first, because indexing a const Json with a missing key is undefined.
template <std::size_t N>
void expectTypes(const Json& props, const std::pair<const char*, Kind> (&table)[N])
{
    for (const auto& [name, kind] : table) {
        ASSERT_TRUE(props.contains(name)) << name;
        EXPECT_TRUE(hasKind(props[name], kind)) << name << " = " << props[name].dump();
    }
}

// A create carries the class name and then the properties. The type and target tests come first so
// that arguments is read only from a record that has them.
bool isCreate(const Json& r, const char* className)
{
    return r.value("type", 0) == 1 && r.value("target", "") == "create"
        && r["arguments"][0] == className;
}

// Type 3 is the answer to a client's call, while type 1 is a call made by the server.
bool isCompletion(const Json& r)
{
    return r.value("type", 0) == 3;
}

} // namespace

class HubRoomTest : public HubTestBase {
protected:
    // A raw client signed in as a new player.
    std::unique_ptr<HubTestClient> rawPlayer(
        const std::string& mobile, int* uid = nullptr, std::string* tokenOut = nullptr)
    {
        // Each test gives its own number, as the sign-up registers a new account. The two pointers
        // may be null when the caller does not need the uid or token.
        const std::string token = signUp(mobile);
        if (uid)
            *uid = uidOf(token);
        if (tokenOut)
            *tokenOut = token;
        // Uses EXPECT because the fatal macros cannot stand in a function that returns a value. A
        // failed connect or login is reported, and the client is returned all the same.
        auto c = client();
        EXPECT_TRUE(c->connect());
        EXPECT_EQ(c->call("login", Json::array({ token })).value("result", Json()), 0);
        return c;
    }
};

TEST_F(HubRoomTest, FindRoomSeatsThePlayerAndBotsFillTheTableAfterTheWait)
{
    int uid = 0;
    std::string token;
    auto c = rawPlayer("919822200001", &uid, &token);
    // Connecting and signing in may already have left records, so the positions below count from
    // here.
    const int from = static_cast<int>(c->records().size());
    // Mode 96 is 6 shifted up by four bits, which gives the table its six seats (t_size below).
    const Json done = c->call("findRoom", Json::array({ 1, 6 * 16, true }));
    ASSERT_EQ(done.value("result", Json()), 0) << done.dump();
    // Three records for the room, the own avatar and the answer, plus five bots for the other
    // seats of six.
    ASSERT_TRUE(c->waitUntil([&] { return c->records().size() >= std::size_t(from) + 3 + 5; }));

    // In order: the room, the player's avatar, the answer, then the bots.
    const auto& r = c->records();
    // The positions are fixed on purpose: a client must know the room before an avatar in it, and
    // both before its call is answered.
    ASSERT_TRUE(isCreate(r[from], "PointRoom")) << r[from].dump();
    ASSERT_TRUE(isCreate(r[from + 1], "Avatar")) << r[from + 1].dump();
    ASSERT_TRUE(isCompletion(r[from + 2]));
    const Json room = r[from]["arguments"][1];
    expectTypes(room, kRoomProps);
    // multi is not in kRoomProps, so its type is checked on its own.
    EXPECT_TRUE(room["multi"].is_number_float());
    EXPECT_EQ(room["type"], 1);
    EXPECT_EQ(room["mode"], 96);
    EXPECT_EQ(room["t_size"], 6);
    EXPECT_EQ(room["state"], 0);
    EXPECT_EQ(room["e_fee"], 0);

    const Json own = r[from + 1]["arguments"][1];
    expectTypes(own, kAvatarProps);
    EXPECT_EQ(own["uid"], uid);
    EXPECT_EQ(own["b_state"], 0);
    EXPECT_EQ(own["a_state"], 1);
    const Json me = profile(token);
    EXPECT_EQ(own["name"], me["name"]);
    EXPECT_EQ(own["img"], me["img"]);

    // Sets drop duplicates, so their sizes prove uniqueness: one room, the own avatar and five
    // bots must give seven ids.
    std::set<int> ids = { room["id"].get<int>(), own["id"].get<int>() };
    std::set<int> seats = { own["seat_no"].get<int>() };
    std::set<std::string> names;
    for (int i = from + 3; i < from + 8; ++i) {
        ASSERT_TRUE(isCreate(r[i], "Avatar")) << r[i].dump();
        const Json bot = r[i]["arguments"][1];
        expectTypes(bot, kAvatarProps);
        EXPECT_LT(bot["uid"].get<int>(), 100000) << "bots never share a real account's uid";
        EXPECT_EQ(bot["b_state"], 0) << "bots get ready after their think time";
        EXPECT_THAT(bot["img"].get<std::string>(),
            ::testing::MatchesRegex(_sandbox->origin().toStdString() + "/face/face_[0-9]+\\.png"));
        ids.insert(bot["id"].get<int>());
        seats.insert(bot["seat_no"].get<int>());
        names.insert(bot["name"].get<std::string>());
    }
    EXPECT_EQ(ids.size(), 7u) << "rooms and avatars share one id space";
    // With the player's seat and five bots, the set holds all six numbers only if no seat was
    // given twice.
    EXPECT_EQ(seats, (std::set<int> { 0, 1, 2, 3, 4, 5 }));
    EXPECT_EQ(names.size(), 5u);

    // The mode differs from the first call's, so the refusal is about holding a seat at all, not
    // about asking for the same table.
    EXPECT_THAT(c->call("findRoom", Json::array({ 1, 32, true })).value("error", ""),
        HasSubstr("already seated"));
}

TEST_F(HubRoomTest, ACashTableNeedsTheEntryFeeAndCarriesItsPrize)
{
    int uid = 0;
    auto c = rawPlayer("919822200002", &uid);
    // Adds up to 1 + 32 + 256 = 289. The seat count sits in the same bits as in mode 96 above: 2
    // shifted up by four is 32.
    const int poolCash = 1 | (2 << 4) | (1 << 8); // Pool, 2 players, stake level 1
    // Too little money is answered the way the client shows it: a kick of reason 1, no table.
    EXPECT_EQ(c->call("findRoom", Json::array({ 2, poolCash, true })).value("result", Json()), 0);
    // Gives the index of the first matching record, negative if none came, so it is checked before
    // it is used.
    const int kick = c->waitFor(
        [](const Json& r) { return r.value("type", 0) == 1 && r.value("target", "") == "kick"; });
    ASSERT_GE(kick, 0);
    EXPECT_EQ(c->records()[kick]["arguments"], Json::array({ 1 }));
    for (const Json& r : c->records())
        EXPECT_FALSE(isCreate(r, "PoolRoom")) << "no table for a balance that does not cover it";

    // Credits just the amount of the entry fee, 1000, so a balance equal to the fee must be
    // enough.
    _sandbox->ledger().applyBalances(uid, 1000, 0, 0);
    ASSERT_EQ(c->call("findRoom", Json::array({ 2, poolCash, true })).value("result", Json()), 0);
    const int at = c->waitFor([](const Json& r) { return isCreate(r, "PoolRoom"); });
    ASSERT_GE(at, 0);
    const Json room = c->records()[at]["arguments"][1];
    EXPECT_EQ(room["e_fee"], 1000);
    EXPECT_EQ(room["s_top"], 101);
    // Two entry fees less the house's 15 %.
    EXPECT_EQ(room["prize"], Json::parse(R"([{"no":1,"coin":1700}])"));
    // The search starts at the room's record, so it finds the first avatar created after it, the
    // player's own.
    const int own = c->waitFor([](const Json& r) { return isCreate(r, "Avatar"); }, at);
    EXPECT_EQ(c->records()[own]["arguments"][1]["coin"], 1000);
}

struct BadCall {
    const char* name;
    const char* method;
    // JSON text, parsed when the test runs, so that a row can hold wrong types and counts freely.
    const char* arguments;
    // A part of the expected error text is enough; the whole message is not compared.
    const char* error;
};

// Built on HubRoomTest for its rawPlayer, which gives each case a signed-in player with no seat.
class HubBadCallTest : public HubRoomTest, public ::testing::WithParamInterface<BadCall> { };

TEST_P(HubBadCallTest, IsRefusedAndChangesNothing)
{
    auto c = rawPlayer("919822200003");
    const Json completion = c->call(GetParam().method, Json::parse(GetParam().arguments));
    EXPECT_THAT(completion.value("error", ""), HasSubstr(GetParam().error)) << completion.dump();
    EXPECT_FALSE(completion.contains("result"));
    EXPECT_EQ(_sandbox->battle().rooms().size(), 0u);
    for (const Json& r : c->records())
        EXPECT_NE(r.value("type", 0), 1) << r.dump();
    // The player can still take a table as if nothing had happened.
    EXPECT_EQ(c->call("findRoom", Json::array({ 3, 32 + 768, true })).value("result", Json()), 0);
    EXPECT_GE(c->waitFor([](const Json& r) { return isCreate(r, "DealRoom"); }), 0);
}

// The player has no seat in any of these cases, yet grab with 3 is refused for its argument, so
// arguments are checked before the seat. The hugeMode value is 4294967296 + 32: cut down to 32
// bits it would become the valid mode 32, so it must be refused, not shortened. The sync case
// lists 15 cards in one group.
INSTANTIATE_TEST_SUITE_P(Calls, HubBadCallTest,
    ::testing::Values(BadCall { "tooFewArguments", "findRoom", "[1, 32]", "provides 2 argument" },
        BadCall { "tooManyArguments", "findRoom", "[1, 32, true, 1]", "provides 4 argument" },
        BadCall { "typeAsText", "findRoom", R"(["1", 32, true])", "Argument 1 of 'findRoom'" },
        BadCall { "fractionalMode", "findRoom", "[1, 32.5, true]", "Argument 2 of 'findRoom'" },
        BadCall { "hugeMode", "findRoom", "[1, 4294967328, true]", "Argument 2 of 'findRoom'" },
        BadCall { "jokerAsNumber", "findRoom", "[1, 32, 1]", "Argument 3 of 'findRoom'" },
        BadCall { "noJoker", "findRoom", "[1, 32, false]", "jokers" },
        BadCall { "unknownType", "findRoom", "[4, 32, true]", "Argument 1 of 'findRoom'" },
        BadCall { "unknownMode", "findRoom", "[1, 999, true]", "no room of type 1 with mode 999" },
        BadCall { "modeOfAnotherType", "findRoom", "[2, 32, true]", "no room of type 2" },
        BadCall { "negativeMode", "findRoom", "[1, -32, true]", "Argument 2 of 'findRoom'" },
        BadCall { "readyWithArgument", "ready", "[1]", "provides 1 argument" },
        BadCall { "readyNotSeated", "ready", "[]", "not seated" },
        BadCall { "leaveWithoutForce", "leave", "[]", "provides 0 argument" },
        BadCall { "leaveForceAsText", "leave", R"(["yes"])", "Argument 1 of 'leave'" },
        BadCall { "leaveNotSeated", "leave", "[true]", "not seated" },
        BadCall { "heartbeatWithArgument", "heartbeat", "[0]", "provides 1 argument" },
        BadCall { "grabFromAsText", "grab", R"(["2"])", "Argument 1 of 'grab'" },
        BadCall { "grabFromNeitherPile", "grab", "[3]", "Argument 1 of 'grab'" },
        BadCall { "grabNotSeated", "grab", "[2]", "not seated" },
        BadCall { "discardFraction", "discard", "[18.5]", "Argument 1 of 'discard'" },
        BadCall { "discardNotSeated", "discard", "[18]", "not seated" },
        BadCall { "finishGroupsFlat", "finish", "[[18, 19], 20]", "Argument 1 of 'finish'" },
        BadCall { "finishCardAsText", "finish", R"([[[18]], "20"])", "Argument 2 of 'finish'" },
        BadCall { "finishCardCodeTooBig", "finish", "[[[300]], 20]", "Argument 1 of 'finish'" },
        BadCall { "declareWithoutTheOne", "declare2", "[[[18]]]", "provides 1 argument" },
        BadCall { "declareTrailingTwo", "declare2", "[[[18]], 2]", "Argument 2 of 'declare2'" },
        BadCall { "syncMoreThanAHand", "sync2", "[[[2,3,4,5,6,7,8,9,10,11,12,13,14,18,19]], 1]",
            "Argument 1 of 'sync2'" },
        BadCall { "syncNotSeated", "sync2", "[[[18, 19]], 1]", "not seated" },
        BadCall { "dropWithArgument", "drop", "[1]", "provides 1 argument" },
        BadCall { "dropNotSeated", "drop", "[]", "not seated" },
        BadCall { "unknownMethod", "noSuchMethod", "[]", "Unknown hub method 'noSuchMethod'" },
        BadCall {
            "methodNamesAreCaseSensitive", "FindRoom", "[1, 32, true]", "Unknown hub method" }),
    [](const auto& info) { return std::string(info.param.name); });

// The constructor sets the wait because GoogleTest runs it before SetUp, so the value is in place
// when the sandbox is prepared.
class HubTableTest : public HubRoomTest {
protected:
    // Humans only: the bots would take the seats these tests need.
    HubTableTest() { _botWait = 600; }
};

TEST_F(HubTableTest, PlayersOfAKindShareAWaitingTableAndSeeEachOtherReady)
{
    auto a = signedIn("919822200004");
    auto b = signedIn("919822200005");
    // Both ask for type 2 with mode 96 + 256 = 352. The same type and mode make them share a
    // table, and neither needs money for it.
    ASSERT_EQ(a->invoke(QStringLiteral("findRoom"), Json::array({ 2, 6 * 16 + 256, true })).result,
        Json(0));
    ASSERT_EQ(b->invoke(QStringLiteral("findRoom"), Json::array({ 2, 6 * 16 + 256, true })).result,
        Json(0));
    // Each player gets three creates: the room and both avatars.
    ASSERT_TRUE(a->waitFor("create", 3));
    ASSERT_TRUE(b->waitFor("create", 3));
    EXPECT_EQ(_sandbox->battle().rooms().size(), 1u);
    const Json roomOfA = a->received("create")[0];
    const Json roomOfB = b->received("create")[0];
    EXPECT_EQ(roomOfA[0], "PoolRoom");
    EXPECT_EQ(roomOfA[1]["id"], roomOfB[1]["id"]);
    // Avatars come in the order the players sat down, so B receives A's avatar second and his own
    // third.
    const Json avatarOfB = b->received("create")[2][1];
    EXPECT_EQ(a->received("create")[2][1], avatarOfB) << "A sees B sit down";

    ASSERT_EQ(b->invoke(QStringLiteral("ready")).result, Json(0));
    ASSERT_TRUE(a->waitFor("modify", 1));
    // A modify names the object's id and carries only the properties that changed.
    EXPECT_EQ(a->received("modify")[0], Json::array({ avatarOfB["id"], { { "b_state", 1 } } }));
    EXPECT_THAT(b->invoke(QStringLiteral("ready")).error, HasSubstr("already ready"));
    // A round trip before counting: calls reach a connection in order, so a modify caused by the
    // refused ready would have arrived ahead of this answer.
    ASSERT_EQ(a->invoke(QStringLiteral("heartbeat")).result, Json(0));
    EXPECT_EQ(a->received("modify").size(), 1u) << "a second ready changes nothing";

    // Another kind of table is another room.
    auto c = signedIn("919822200006");
    // Mode 288 asks for two seats instead of six, so the waiting table does not fit although it
    // has room.
    ASSERT_EQ(c->invoke(QStringLiteral("findRoom"), Json::array({ 2, 2 * 16 + 256, true })).result,
        Json(0));
    EXPECT_EQ(_sandbox->battle().rooms().size(), 2u);
}

TEST_F(HubTableTest, LeavingDestroysTheAvatarForOthersAndTheWholeTableForTheLeaver)
{
    auto a = signedIn("919822200007");
    auto b = signedIn("919822200008");
    // A sits down before B; the indexes into the creates below depend on that order.
    for (auto* p : { a.get(), b.get() })
        ASSERT_EQ(
            p->invoke(QStringLiteral("findRoom"), Json::array({ 1, 96, true })).result, Json(0));
    ASSERT_TRUE(a->waitFor("create", 3));
    ASSERT_TRUE(b->waitFor("create", 3));
    const int roomId = a->received("create")[0][1]["id"];
    const int avatarA = a->received("create")[1][1]["id"];
    const int avatarB = b->received("create")[2][1]["id"];

    ASSERT_EQ(a->invoke(QStringLiteral("leave"), Json::array({ false })).result, Json(0));
    ASSERT_TRUE(a->waitFor("destroy", 3));
    // The leaver's objects go in the reverse order of their creation: B's avatar, his own, and the
    // room last, so no avatar outlives its room on the client.
    EXPECT_EQ(a->received("destroy"),
        (std::vector<Json> {
            Json::array({ avatarB }), Json::array({ avatarA }), Json::array({ roomId }) }));
    ASSERT_TRUE(b->waitFor("destroy", 1));
    // B loses just A's avatar. His room stays, which is why one room still remains on the server.
    EXPECT_EQ(b->received("destroy"), (std::vector<Json> { Json::array({ avatarA }) }));
    EXPECT_EQ(_sandbox->battle().rooms().size(), 1u);
    EXPECT_THAT(
        a->invoke(QStringLiteral("leave"), Json::array({ false })).error, HasSubstr("not seated"));

    // The last human to leave ends the table.
    ASSERT_EQ(b->invoke(QStringLiteral("leave"), Json::array({ true })).result, Json(0));
    // No human is left, so the room is removed although nobody finished a game.
    EXPECT_EQ(_sandbox->battle().rooms().size(), 0u);
    // And the leaver may sit down again.
    EXPECT_EQ(a->invoke(QStringLiteral("findRoom"), Json::array({ 1, 96, true })).result, Json(0));
}

class HubSeatHoldTest : public HubTableTest {
protected:
    // Short enough for the test to outwait the hold, yet long enough for the reconnect to fit
    // inside it.
    HubSeatHoldTest() { _seatHold = 1; }
};

TEST_F(HubSeatHoldTest, ADisconnectedPlayerGetsHisTableBackOrLosesTheSeat)
{
    std::string token;
    auto a = signedIn("919822200010", &token);
    auto b = signedIn("919822200011");
    for (auto* p : { a.get(), b.get() })
        ASSERT_EQ(
            p->invoke(QStringLiteral("findRoom"), Json::array({ 1, 96, true })).result, Json(0));
    ASSERT_TRUE(b->waitFor("create", 3));
    // A sat down first, so his avatar is the second create B receives, after the room.
    const int avatarA = b->received("create")[1][1]["id"];

    // Closes the connection without calling leave, so the seat is held; the others see only
    // a_state turn to 0.
    a->stop();
    ASSERT_TRUE(b->waitFor("modify", 1));
    EXPECT_EQ(b->received("modify")[0], Json::array({ avatarA, { { "a_state", 0 } } }));

    // Back within the hold: the whole table again, and the others see him online.
    auto again = player();
    ASSERT_TRUE(again->start());
    ASSERT_TRUE(again->login(token));
    // Nothing but login was called: signing in alone brings back the room and both avatars, with
    // A's avatar under its old id.
    ASSERT_TRUE(again->waitFor("create", 3));
    EXPECT_EQ(again->received("create")[0][0], "PointRoom");
    EXPECT_EQ(again->received("create")[1][1]["id"], avatarA);
    ASSERT_TRUE(b->waitFor("modify", 2));
    EXPECT_EQ(b->received("modify")[1], Json::array({ avatarA, { { "a_state", 1 } } }));

    // Gone for longer than the hold: the seat is given up.
    again->stop();
    // A never calls leave; the destroy comes from the hold running out. The room itself stays,
    // because B still sits there.
    ASSERT_TRUE(b->waitFor("destroy", 1));
    EXPECT_EQ(b->received("destroy")[0], Json::array({ avatarA }));
    EXPECT_EQ(_sandbox->battle().rooms().size(), 1u);
}
