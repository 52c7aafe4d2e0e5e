// Deals through the screen against the sandbox's bot: the player reads the hand from the
// screen, chooses moves with the rules engine, and acts with real pointer events.
#include "engine/store/KeyValueStore.h"
#include "registry/Constants.h"
#include "table/GameScene.h"
#include "table/TableView.h"
#include "table/pages/GamePages.h"
#include "table/pages/ResultPage.h"
#include "tests/support/BestDiscard.h"
#include "tests/table/TableFixture.h"
#include "world/RumWorld.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::UnorderedElementsAreArray;

namespace {

std::vector<int> codes(const std::vector<TableFixture::ShownCard>& cards)
{
    std::vector<int> out;
    for (const auto& card : cards)
        out.push_back(card.code);
    return out;
}

std::vector<int> flat(const RumAlgorithm::PackList& groups)
{
    std::vector<int> out;
    for (const auto& group : groups)
        out.insert(out.end(), group.begin(), group.end());
    return out;
}

class DealTest : public TableFixture {
protected:
    // Groups the melds of `melds` one by one with the group button: each new meld goes first.
    void arrange(const RumAlgorithm::PackList& melds)
    {
        for (std::size_t done = 0; done < melds.size(); ++done) {
            const auto& meld = melds[done];
            if (meld.size() < 2)
                continue;
            std::vector<int> wanted = meld;
            const auto groups = shownGroups();
            std::size_t skip = 0; // cards of the melds already arranged, on the left
            for (std::size_t g = 0; g < done && g < groups.size(); ++g)
                skip += groups[g].size();
            const auto cards = hand();
            for (std::size_t i = skip; i < cards.size() && !wanted.empty(); ++i) {
                const auto it = std::find(wanted.begin(), wanted.end(), cards[i].code);
                if (it == wanted.end())
                    continue;
                wanted.erase(it);
                tapCard(hand()[i]);
            }
            ASSERT_TRUE(wanted.empty());
            clickButton(u"menu_btm/right/btn_group"_s);
            settle();
        }
    }

    const TableFixture::ShownCard* find(int code)
    {
        static std::vector<ShownCard> cards;
        cards = hand();
        for (const auto& card : cards)
            if (card.code == code)
                return &card;
        return nullptr;
    }
};

TEST_F(DealTest, SceneResolvesEveryElementAndDealsTheHand)
{
    ASSERT_TRUE(signIn("919822000011"));
    ASSERT_TRUE(enterTable(1, 32));
    for (const QString& path : GameScene::elementPaths())
        EXPECT_TRUE(node(path).isValid()) << path.toStdString();
    ASSERT_TRUE(waitForHand());
    EXPECT_THAT(codes(hand()), UnorderedElementsAreArray(Constants::world().avat->cards()));
    // Grouped by suit, every group with its mark, the points under the player's seat.
    std::vector<int> dealt = codes(hand());
    EXPECT_EQ(shownGroups(), rules.sortCards(dealt, table()->joker));
    EXPECT_EQ(table()->pokerMasks.size(), shownGroups().size());
    EXPECT_TRUE(node(u"menu_btm/mid/label_score/text_value"_s).text().startsWith(u"Score: "_s));
    EXPECT_EQ(shownOpenTop(), Constants::world().room->c_open().back());
    // The first practice table of this device is reported once.
    EXPECT_EQ(Constants::store().get(u"first_enter_practice"_s), u"first_enter_practice"_s);

    // The open-card history lists the pile, and a second tap closes it.
    clickButton(u"btn_open"_s);
    const engine::Node history = node(u"view_table/history_cards"_s);
    ASSERT_TRUE(history.isVisible());
    int shown = 0;
    for (const engine::Node& card :
        history.child(u"history_cards_scroll/Viewport/Content"_s).children())
        shown += card.isVisible() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(Constants::world().room->c_open().size()));
    clickButton(u"btn_open"_s);
    EXPECT_FALSE(history.isVisible());
}

// The whole deal: both piles, a card drawn and thrown in one drag, a reorder, a group, a sort,
// discards by drag, and the finish on
// the finish slot; the server's report agrees with the hand the screen showed.
TEST_F(DealTest, PlaysAWholeDealThroughTheScreenToAValidFinish)
{
    ASSERT_TRUE(signIn("919822000012"));
    ASSERT_TRUE(enterTable(1, 32));
    ASSERT_TRUE(waitForHand());
    RumWorld& world = Constants::world();
    const int me = world.avat->id();
    bool drewOpen = false;
    bool drewClosed = false;
    bool exercised = false;
    bool threw = false;
    RumAlgorithm::PackList shownAtFinish;
    std::vector<BattleResult> report;
    world.room->onTriggerEvent_Room_Report(
        "report", [&](const std::vector<BattleResult>& results) { report = results; });
    for (int turn = 0; turn < 60 && shownAtFinish.empty(); ++turn) {
        ASSERT_TRUE(waitFor([&] { return myTurn() || world.room->state() != 2; }, 30000));
        ASSERT_EQ(world.room->state(), 2) << "the bot finished first, turn " << turn;
        settle(5);
        ASSERT_TRUE(handKnown(13));
        const int joker = table()->joker;
        std::vector<int> withOpen = codes(hand());
        withOpen.push_back(shownOpenTop());
        std::vector<int> now = codes(hand());
        const int pointsNow = rules.analyzeCards(rules.smartSort(now, joker), joker).point;
        const bool takeOpen = !drewOpen || bestDiscard(rules, withOpen, joker).points < pointsNow;
        if (takeOpen) {
            ASSERT_TRUE(draw(kOpen)) << "turn " << turn;
        } else {
            // A useless card from the closed deck goes straight on the open pile, in one drag.
            const auto before = codes(hand());
            std::vector<int> with = before;
            with.push_back(holdDrawn());
            ASSERT_NE(with.back(), 0) << "turn " << turn;
            if (bestDiscard(rules, with, joker).card == with.back()) {
                threw = true;
                ASSERT_TRUE(throwHeld()) << "turn " << turn;
                EXPECT_THAT(codes(hand()), UnorderedElementsAreArray(before));
                EXPECT_EQ(table()->grabHold.view, nullptr) << "the draw is over";
                drewClosed = true;
                continue;
            }
            ASSERT_TRUE(keepHeld()) << "turn " << turn;
        }
        (takeOpen ? drewOpen : drewClosed) = true;

        if (!exercised) {
            exercised = true;
            // Reorder: the last card dragged to the front of the hand.
            const auto before = hand();
            dragCard(before.back(), before.front().at + QPointF(-10, 0));
            settle();
            EXPECT_EQ(hand().front().code, before.back().code);
            // Group two cards: they leave their groups and form one.
            tapCard(hand()[3]);
            tapCard(hand()[7]);
            const int a = hand()[3].code;
            clickButton(u"menu_btm/right/btn_group"_s);
            settle();
            const auto groups = shownGroups();
            EXPECT_TRUE(std::any_of(groups.begin(), groups.end(), [&](const auto& g) {
                return g.size() == 2 && std::find(g.begin(), g.end(), a) != g.end();
            }));
            clickButton(u"menu_btm/right/btn_sort"_s);
            settle();
            EXPECT_EQ(hand().size(), 14u);
        }

        const BestDiscard choice = bestDiscard(rules, codes(hand()), joker);
        if (choice.points == 0) {
            arrange(choice.groups);
            const auto* card = find(choice.card);
            ASSERT_NE(card, nullptr);
            shownAtFinish = shownGroups();
            dragCard(*card, canvasOf(kFinish));
            break;
        }
        const auto* card = find(choice.card);
        ASSERT_NE(card, nullptr);
        // The bot's whole turn may pass between two frames: a new turn of the player's counts too.
        const int turns = world.avat->turn();
        dragCard(*card, canvasOf(kOpen));
        ASSERT_TRUE(waitFor([&] {
            return handKnown(13) && (!myTurn() || world.avat->turn() > turns);
        })) << "turn "
            << turn;
        EXPECT_TRUE(waitFor([&] { return shownOpenTop() == choice.card || myTurn(); }));
    }
    ASSERT_FALSE(shownAtFinish.empty()) << "no valid hand in 60 turns";
    EXPECT_TRUE(drewOpen);
    EXPECT_TRUE(drewClosed);
    EXPECT_TRUE(threw);

    // The server took the finish: its pack is the arrangement the screen showed.
    ASSERT_TRUE(waitFor(
        [&] { return world.room && !world.room->f_cards().empty() && world.room->state() == 3; }));
    const auto packs = world.room->f_cards();
    ASSERT_FALSE(packs.empty());
    EXPECT_EQ(packs.front().id, me);
    std::vector<int> shownCards = flat(shownAtFinish);
    const std::vector<int> served = flat(packs.front().cards);
    EXPECT_EQ(served.size() + 1, shownCards.size());
    for (int code : served)
        shownCards.erase(std::find(shownCards.begin(), shownCards.end(), code));
    EXPECT_EQ(shownCards.size(), 1u);
    EXPECT_EQ(rules.analyzeCards(packs.front().cards, table()->joker).point, 0);

    // The bot declares; the report makes the finisher the winner of everyone's points, and
    // the result page opens.
    ASSERT_TRUE(waitFor([&] { return !report.empty(); }));
    int others = 0;
    int mine = 0;
    for (const BattleResult& r : report)
        (r.id == me ? mine : others) += r.score;
    EXPECT_EQ(mine, -others);
    EXPECT_GE(mine, 0);
    EXPECT_TRUE(scene()->_pages->resultPage->isOpen());
}

} // namespace
