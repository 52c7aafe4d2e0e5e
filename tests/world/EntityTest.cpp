/*
 * Checks how entities are created from JSON properties, updated by partial property sets and
 * changed by named server triggers. The tests get their entities from EntityMng, then feed them
 * through mergeModify or _serv_trigger and read the result back through the getters. Listeners
 * record the values they receive and the order of the calls, so they have to be registered before
 * the message is sent. Input that can't be used is either skipped property by property or refused
 * as a whole with PropError, depending on the path it takes.
 */
#include "tests/world/EntityFixtures.h"
#include "world/Avatar.h"
#include "world/DealRoom.h"
#include "world/EntityMng.h"
#include "world/PointRoom.h"
#include "world/PoolRoom.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Json = nlohmann::json;

namespace {

template <class T> std::shared_ptr<T> make(const std::string& className, const Json& props)
{
    // The factory is a temporary, and the entity lives on through the shared pointer. The cast
    // gives null both for an unknown class name and for an entity of another type than T, so a
    // null result doesn't tell which of them happened.
    return std::dynamic_pointer_cast<T>(EntityMng().create(className, props));
}

TEST(EntityCreation, TakesDeclaredPropertiesAndKeepsInitialValuesForTheRest)
{
    auto props = fixtures::avatar();
    props.erase("img");
    props.erase("s_cards");
    const auto avatar = make<Avatar>("Avatar", props);
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->id(), 101);
    EXPECT_EQ(avatar->uid(), 5001);
    EXPECT_EQ(avatar->name(), "Ravi Kumar");
    EXPECT_EQ(avatar->coin(), 125000);
    EXPECT_EQ(avatar->seat_no(), 2);
    EXPECT_EQ(avatar->img(), "");
    // Leaving a property out doesn't create it: hasProp tells an absent list from one that was
    // sent empty. An undeclared one such as "vip" is dropped rather than stored.
    EXPECT_FALSE(avatar->hasProp("s_cards"));
    EXPECT_FALSE(avatar->props().contains("vip"));
}

TEST(EntityCreation, ReadsNumericStringsAndKeepsInitialValuesForValuesThatDoNotFit)
{
    // Numbers in quotes are read, even with spaces around them or inside a list. 2.5 is not
    // rounded to a level, "two" is no number and 7 is no text, so these three keep their initial
    // 0, 0 and empty string without failing the creation.
    const auto avatar = make<Avatar>("Avatar",
        { { "id", "102" }, { "turn", "3" }, { "coin", " 2500 " }, { "cards", { "18", 19 } },
            { "level", 2.5 }, { "b_state", "two" }, { "name", 7 } });
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->id(), 102);
    EXPECT_EQ(avatar->turn(), 3);
    EXPECT_EQ(avatar->coin(), 2500);
    EXPECT_THAT(avatar->cards(), ElementsAre(18, 19));
    EXPECT_EQ(avatar->level(), 0);
    EXPECT_EQ(avatar->b_state(), 0);
    EXPECT_EQ(avatar->name(), "");
}

TEST(EntityCreation, BuildsEachRoomClassWithItsOwnProperties)
{
    const auto point = make<PointRoom>("PointRoom", fixtures::pointRoom());
    const auto pool = make<PoolRoom>("PoolRoom", fixtures::poolRoom());
    const auto deal = make<DealRoom>("DealRoom", fixtures::dealRoom());
    ASSERT_TRUE(point && pool && deal);
    EXPECT_DOUBLE_EQ(point->multi(), 0.5);
    EXPECT_EQ(pool->s_top(), 101);
    EXPECT_EQ(deal->r_top(), 2);
    EXPECT_EQ(pool->room_id(), 7001);
    EXPECT_EQ(pool->type(), 2);
    EXPECT_THAT(pool->c_open(), ElementsAre(37));
    EXPECT_DOUBLE_EQ(pool->timer_cd(), 10.5);
    EXPECT_THAT(pool->prize(), ElementsAre(PrizeItem { 1, 5000 }));
    // The Points fixture leaves the score table out, while the Pool fixture sends it empty, so
    // only the second counts as present.
    EXPECT_FALSE(point->hasProp("scores"));
    EXPECT_TRUE(pool->hasProp("scores"));
}

TEST(EntityCreation, UnknownClassesGiveNothingAndPropsWithoutAnIdThrow)
{
    EntityMng factory;
    // The properties are complete, so the class name alone is the reason for the null.
    EXPECT_EQ(factory.create("RegularRoom", fixtures::poolRoom()), nullptr);
    EXPECT_EQ(factory.create("Spectator", fixtures::avatar()), nullptr);
    // With a known class, a missing id or a value that isn't an object throws instead of giving
    // null, so callers have to deal with both outcomes.
    EXPECT_THROW(factory.create("Avatar", { { "uid", 1 } }), props::PropError);
    EXPECT_THROW(factory.create("Avatar", Json::array()), props::PropError);
}

TEST(EntityModify, MergesOnlyWhatIsGivenAndCallsItsListeners)
{
    const auto avatar = make<Avatar>("Avatar", fixtures::avatar());
    std::vector<Json> seen;
    avatar->onModifyEvent("b_state", [&](const Json& value) { seen.push_back(value); });
    // A second listener on the same property is added to the first and doesn't replace it, hence
    // two equal entries in seen.
    avatar->onModifyEvent("b_state", [&](const Json& value) { seen.push_back(value); });
    avatar->mergeModify({ { "b_state", 3 } });
    EXPECT_EQ(avatar->b_state(), 3);
    EXPECT_THAT(seen, ElementsAre(Json(3), Json(3)));
    // Properties missing from the message keep what creation gave them; they don't fall back to
    // initial values.
    EXPECT_EQ(avatar->a_state(), 1);
    EXPECT_EQ(avatar->turn(), 0);
    EXPECT_EQ(avatar->coin(), 125000);
}

TEST(EntityModify, FollowsTheClassOrderWhateverTheMemberOrder)
{
    const auto room = make<PoolRoom>("PoolRoom", fixtures::poolRoom());
    std::vector<std::string> order;
    for (const char* name : { "state", "f_id", "c_id", "timer_cd", "round", "prize" })
        room->onModifyEvent(name, [&order, name](const Json&) { order.push_back(name); });
    // nlohmann keeps members sorted by name, so "timer_cd" and "round" come before "state".
    room->mergeModify(Json::parse(
        R"({"timer_cd":"25","round":2,"prize":[{"no":"1","coin":900}],"c_id":"102","state":2,"f_id":101})"));
    // Sorted by name, the members would come as c_id, f_id, prize, round, state, timer_cd. The
    // expected order differs, so the class's own list must drive the merge, and a listener on a
    // later property can rely on the earlier ones being set.
    EXPECT_THAT(order, ElementsAre("state", "f_id", "c_id", "timer_cd", "round", "prize"));
    EXPECT_EQ(room->c_id(), 102);
    EXPECT_DOUBLE_EQ(room->timer_cd(), 25.0);
    EXPECT_THAT(room->prize(), ElementsAre(PrizeItem { 1, 900 }));
}

TEST(EntityModify, IgnoresPropertiesOutsideTheListAndSkipsValuesThatDoNotFit)
{
    const auto room = make<PoolRoom>("PoolRoom", fixtures::poolRoom());
    int calls = 0;
    room->onModifyEvent("c_num", [&](const Json&) { ++calls; });
    room->onModifyEvent("state", [&](const Json&) { ++calls; });
    // c_num and scores are readable but can't be changed by a modify, while state can be but "x"
    // is no number. None of them stops c_id from being applied.
    room->mergeModify(
        Json::parse(R"({"c_num":3,"scores":[{"id":101,"scores":[5]}],"state":"x","c_id":5})"));
    EXPECT_EQ(room->c_num(), 95);
    EXPECT_TRUE(room->scores().empty());
    EXPECT_EQ(room->state(), 0);
    EXPECT_EQ(room->c_id(), 5);
    // A listener runs only if its property was really taken, so neither the ignored nor the
    // skipped one is reported.
    EXPECT_EQ(calls, 0);
    // One bad member is skipped, but a message that isn't an object at all is refused.
    EXPECT_THROW(room->mergeModify(Json::array()), props::PropError);
}

TEST(EntityModify, ARoomTakesANewOpenPileAndJokerAfterTheListedProperties)
{
    // A rebuilt closed deck leaves one card on the pile; a player not dealt in gets the new
    // deal's joker. Both arrive as a "modify" and must replace what the table shows.
    const auto room = make<PointRoom>("PointRoom", fixtures::pointRoom());
    std::vector<std::string> order;
    for (const char* name : { "state", "c_open", "joker" })
        room->onModifyEvent(name, [&order, name](const Json&) { order.push_back(name); });
    room->mergeModify(Json::parse(R"({"joker":"14","c_open":[52],"state":2})"));
    EXPECT_THAT(room->c_open(), ElementsAre(52));
    EXPECT_EQ(room->joker(), 14);
    EXPECT_THAT(order, ElementsAre("state", "c_open", "joker"));

    // An empty list is a value like any other: it clears the pile and isn't taken for a missing
    // property.
    room->mergeModify({ { "c_open", Json::array() } });
    EXPECT_TRUE(room->c_open().empty());
}

TEST(EntityTrigger, AvatarGrabAppendsBeforeItsListenersRunAndDiscardRemovesOne)
{
    const auto avatar = make<Avatar>("Avatar", fixtures::avatar());
    // The arguments go by position: the toss (null here), the hand, the open pile and the joker.
    // The hand holds 37 twice so that the discard below can show how duplicates are treated.
    avatar->_serv_trigger("start", Json::parse("[null,[37,20,37],[5],\"20\"]"));
    std::vector<int> seenCards;
    std::pair<int, int> seen;
    avatar->onTriggerEvent_Avatar_Grab("grab", [&](int from, int card) {
        seen = { from, card };
        // Reads the hand while the trigger is still running, which proves that the new card is
        // already in it when listeners are called.
        seenCards = avatar->cards();
    });
    avatar->_serv_trigger("grab", Json::parse(R"([2,"41"])"));
    EXPECT_EQ(seen, std::make_pair(2, 41));
    EXPECT_THAT(seenCards, ElementsAre(37, 20, 37, 41));
    avatar->_serv_trigger("discard", Json::parse("[37]"));
    // The first discard takes only the first 37, turning 37, 20, 37, 41 into 20, 37, 41. Card 99
    // isn't in the hand, so the second changes nothing and doesn't throw.
    avatar->_serv_trigger("discard", Json::parse("[99]"));
    EXPECT_THAT(avatar->cards(), ElementsAre(20, 37, 41));
}

TEST(EntityTrigger, AvatarStartHandsTheDealToItsListeners)
{
    const auto avatar = make<Avatar>("Avatar", fixtures::avatar());
    // Optional because a deal can come without a toss: null reaches the listener as an empty
    // optional, not as an empty list.
    std::optional<std::vector<TossItem>> toss;
    std::vector<int> cards;
    std::vector<int> open;
    int joker = 0;
    int calls = 0;
    avatar->onTriggerEvent_Avatar_Start(
        "start", [&](const auto& t, const auto& c, const auto& o, int j) {
            toss = t, cards = c, open = o, joker = j;
            ++calls;
        });
    avatar->_serv_trigger(
        "start", Json::parse(R"([[{"id":101,"card":"14"},{"id":102,"card":3}],[2,3,4],[50],36])"));
    ASSERT_TRUE(toss);
    EXPECT_THAT(*toss, ElementsAre(TossItem { 101, 14 }, TossItem { 102, 3 }));
    EXPECT_THAT(cards, ElementsAre(2, 3, 4));
    EXPECT_THAT(avatar->cards(), ElementsAre(2, 3, 4));
    EXPECT_THAT(open, ElementsAre(50));
    EXPECT_EQ(joker, 36);
    // A second deal without a toss must reset the value left by the first, and an empty open pile
    // is accepted.
    avatar->_serv_trigger("start", Json::parse("[null,[5],[],36]"));
    EXPECT_FALSE(toss);
    EXPECT_EQ(calls, 2);
}

TEST(EntityTrigger, RoomFinishReplacesThePacksAndCommitAppends)
{
    const auto room = make<PoolRoom>("PoolRoom", fixtures::poolRoom());
    // Puts in a pack for player 9, so that the finish below has something to replace.
    room->_serv_commit(9, { { 1 } });
    std::vector<int> seen;
    room->onTriggerEvent_Room_Finish("finish", [&](int id, const auto& cards, int card) {
        seen = { id, static_cast<int>(cards.size()), card,
            static_cast<int>(room->f_cards().size()) };
    });
    room->_serv_trigger("finish", Json::parse(R"([101,[[2,3,4],[5,5,5]],"41"])"));
    // Player 101, two groups, card 41 and one pack: the pack of player 9 was already gone when the
    // listener ran.
    EXPECT_THAT(seen, ElementsAre(101, 2, 41, 1));
    room->_serv_trigger("commit", Json::parse("[102,[[6,7,8]]]"));
    EXPECT_THAT(room->f_cards(),
        ElementsAre(
            CommitPack { 101, { { 2, 3, 4 }, { 5, 5, 5 } } }, CommitPack { 102, { { 6, 7, 8 } } }));
}

TEST(EntityTrigger, RoomGrabAndDiscardMoveThePileAndTheDeck)
{
    // The fixture's pile holds card 37, so it's emptied to reach the case of a grab that finds
    // nothing.
    auto props = fixtures::poolRoom();
    props["c_open"] = Json::array();
    const auto room = make<PoolRoom>("PoolRoom", props);
    std::vector<std::pair<int, int>> seen;
    room->onTriggerEvent_Room_Grab("grab", [&](int id, int from) { seen.push_back({ id, from }); });
    room->_serv_trigger("grab", Json::parse("[101,1]")); // from an empty open pile
    EXPECT_TRUE(room->c_open().empty());
    EXPECT_EQ(room->c_num(), 95);
    // Source 2 is the closed deck, so its count drops from 95 to 94 and the pile stays as it was.
    // Source 1 is the pile and leaves the count alone.
    room->_serv_trigger("grab", Json::parse(R"(["101","2"])"));
    EXPECT_EQ(room->c_num(), 94);
    room->_serv_trigger("discard", Json::parse("[101,37]"));
    room->_serv_trigger("discard", Json::parse("[102,38]"));
    room->_serv_trigger("grab", Json::parse("[102,1]"));
    // The pile works as a stack: 37 and 38 were laid down in that order, and the grab took 38 from
    // the top.
    EXPECT_THAT(room->c_open(), ElementsAre(37));
    // The grab from the empty pile is counted too: listeners are told even if no card moved.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(EntityTrigger, NamesOfTheOtherClassHaveNoEffect)
{
    const auto avatar = make<Avatar>("Avatar", fixtures::avatar());
    const auto room = make<PoolRoom>("PoolRoom", fixtures::poolRoom());
    // Comparing the whole property set catches a change to any property, including ones the test
    // doesn't name.
    const Json before = avatar->props();
    // A name that belongs to the other class is ignored without an exception, although its
    // arguments are well formed.
    avatar->_serv_trigger("report", Json::parse(R"([[{"id":101,"score":20,"coin":0}]])"));
    avatar->_serv_trigger("finish", Json::parse("[101,[[2]],2]"));
    EXPECT_EQ(avatar->props(), before);
    const Json roomBefore = room->props();
    room->_serv_trigger("start", Json::parse("[null,[2],[3],4]"));
    EXPECT_EQ(room->props(), roomBefore);
}

TEST(EntityTrigger, UnreadableArgumentsChangeNothingAndCallNoListener)
{
    const auto avatar = make<Avatar>("Avatar", fixtures::avatar());
    int calls = 0;
    avatar->onTriggerEvent_Avatar_Start(
        "start", [&](const auto&, const auto&, const auto&, int) { ++calls; });
    // In turn: the joker is missing, one card of the hand is no number, a card is fractional, and
    // the arguments aren't a list.
    EXPECT_THROW(avatar->_serv_trigger("start", Json::parse("[null,[2,3],[4]]")), props::PropError);
    EXPECT_THROW(
        avatar->_serv_trigger("start", Json::parse("[null,[2,\"x\"],[4],5]")), props::PropError);
    EXPECT_THROW(avatar->_serv_trigger("grab", Json::parse("[2,3.5]")), props::PropError);
    EXPECT_THROW(avatar->_serv_trigger("grab", Json::object()), props::PropError);
    // The arguments are read in full before anything is stored. Otherwise the readable hand [2,3]
    // of the first message would have been left in the avatar.
    EXPECT_FALSE(avatar->cards().size());
    EXPECT_EQ(calls, 0);
}

TEST(EntityListeners, AThrowingListenerStopsTheRestAndDestroyDropsThemAll)
{
    const auto room = make<PoolRoom>("PoolRoom", fixtures::poolRoom());
    int later = 0;
    room->onTriggerEvent_Room_Discard(
        "discard", [](int, int) { throw std::runtime_error("view gone"); });
    room->onTriggerEvent_Room_Discard("discard", [&](int, int) { ++later; });
    // The listener's exception passes out of _serv_trigger to the caller, and the second listener
    // is never reached.
    EXPECT_THROW(room->_serv_trigger("discard", Json::parse("[1,2]")), std::runtime_error);
    EXPECT_EQ(later, 0);
    // The card was laid on the pile before the listeners ran, and the exception doesn't undo that.
    EXPECT_THAT(room->c_open(), ElementsAre(37, 2));
    room->onModifyEvent("state", [&](const Json&) { ++later; });
    // Drops trigger and modify listeners alike. Messages that still arrive afterwards are accepted
    // without throwing, and the discard no longer reaches the listener that throws.
    room->onDestroy();
    room->_serv_trigger("discard", Json::parse("[1,3]"));
    room->mergeModify({ { "state", 2 } });
    EXPECT_EQ(later, 0);
}

} // namespace
