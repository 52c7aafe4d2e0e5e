// The hand's layout rules on the real scene: drags with real pointer events, grouping, the
// marks and the points. The scene runs without a room; the hand is dealt straight to the table.
#include "engine/testing/Testing.h"
#include "rules/BestArrangement.h"
#include "rules/MeldOrder.h"
#include "table/CdToastView.h"
#include "table/GameCamera.h"
#include "table/GameScene.h"
#include "table/PokerMask.h"
#include "table/SeatView.h"
#include "table/TableView.h"
#include "tests/table/TableFixture.h"

#include <QQuickItem>
#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
namespace et = engine::testing;
using Packs = RumAlgorithm::PackList;

namespace {

// Card codes: suit * 16 + rank (ace 14).
constexpr int D(int rank)
{
    return rank;
}
constexpr int C(int rank)
{
    return 16 + rank;
}
constexpr int H(int rank)
{
    return 32 + rank;
}
constexpr int S(int rank)
{
    return 48 + rank;
}
constexpr int kJoker = C(2); // the deal's joker card: every 2 is wild

class LayoutTest : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        ASSERT_TRUE(loadScene());
        table()->getNode().show();
    }

    void deal(const Packs& packs)
    {
        table()->joker = kJoker;
        table()->updatePokerViews(packs);
        settle(60);
    }

    Packs model() const
    {
        Packs packs;
        for (const auto& group : table()->pokerViews) {
            packs.emplace_back();
            for (const PokerView* view : group)
                packs.back().push_back(view->value);
        }
        return packs;
    }

    PokerView* card(std::size_t group, std::size_t index) const
    {
        return table()->pokerViews.at(group).at(index);
    }

    QPointF canvasOfCard(const PokerView* view) const { return view->node.canvasPosition(); }

    // The canvas point of a slot x of the hand row.
    QPointF rowPoint(double slotX) const
    {
        return table()->cardRoot.canvasPosition() + QPointF(slotX, 0);
    }

    void drag(PokerView* view, QPointF to, bool release = true)
    {
        const QPointF from = canvasOfCard(view) + QPointF(-20, 0);
        et::pressAt(from);
        frames(1);
        for (int i = 1; i <= 10; ++i) {
            et::moveTo(from + (to - from) * (i / 10.0));
            frames(3);
        }
        frames(30);
        if (release) {
            et::releaseAt(to);
            frames(2);
        }
    }

    QString scoreShown() const { return node(u"menu_btm/mid/label_score/text_value"_s).text(); }
};

const Packs kHand = { { D(3), D(4), D(5) }, { C(7), C(8), C(9), C(10) }, { H(5), S(5), C(5) },
    { H(9), S(13), D(11) } };

struct DragCase {
    const char* name;
    int group;
    int index;
    double toSlotX; // where the finger goes along the row, relative to the dragged card's slot
    bool toNextGroupStart; // or relative to the first card of the next group
    Packs expected;
};

class DragTest : public LayoutTest, public ::testing::WithParamInterface<DragCase> { };

TEST_P(DragTest, ReordersLiveAlongTheRow)
{
    const DragCase& c = GetParam();
    deal(kHand);
    PokerView* view = card(c.group, c.index);
    const double x = c.toNextGroupStart ? card(c.group + 1, 0)->position.x() + c.toSlotX
                                        : view->position.x() + c.toSlotX;
    // The finger holds the card 20 units right of its centre.
    drag(view, rowPoint(x) + QPointF(-20, 0));
    settle(30);
    EXPECT_EQ(model(), c.expected);
    // Every recomputation syncs what the screen shows.
    EXPECT_EQ(table()->pokerMasks.size(), c.expected.size());
}

INSTANTIATE_TEST_SUITE_P(Drags, DragTest,
    ::testing::Values(DragCase { "withinItsGroup", 1, 0, 2 * TableView::POKER_CARD_SPAN, false,
                          { { D(3), D(4), D(5) }, { C(8), C(9), C(7), C(10) }, { H(5), S(5), C(5) },
                              { H(9), S(13), D(11) } } },
        DragCase { "joinsTheNextGroupWithin80", 0, 1, -60, true,
            { { D(3), D(5) }, { D(4), C(7), C(8), C(9), C(10) }, { H(5), S(5), C(5) },
                { H(9), S(13), D(11) } } },
        DragCase { "passesItsGroupButStaysBeyond80", 0, 0, -95, true,
            { { D(4), D(5), D(3) }, { C(7), C(8), C(9), C(10) }, { H(5), S(5), C(5) },
                { H(9), S(13), D(11) } } },
        DragCase { "takesTheSlotOfACardOfAnotherGroup", 2, 0, -160, false,
            { { D(3), D(4), D(5) }, { C(7), C(8), C(9), H(5), C(10) }, { S(5), C(5) },
                { H(9), S(13), D(11) } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, ThirteenCardsCannotLeaveTheRow)
{
    deal(kHand);
    PokerView* view = card(1, 2);
    drag(view, canvasOfCard(view) + QPointF(0, 300), false);
    // Raised by the selection height only, still in the row, at full size.
    EXPECT_DOUBLE_EQ(view->node.position().y(), TableView::SELECT_HEIGHT);
    EXPECT_DOUBLE_EQ(view->node.scale(), 1.0);
    et::releaseAt(canvasOfCard(view));
    settle(30);
    EXPECT_EQ(model(), kHand);
    EXPECT_DOUBLE_EQ(view->node.position().y(), 0) << "a drag does not select";
}

TEST_F(LayoutTest, AnEmptiedGroupVanishesAtTheFrameEndAndTheMarksFollowAFrameLater)
{
    deal({ { D(3), D(4), D(5) }, { H(9) }, { S(13), D(11) } });
    TableView& t = *table();
    t.pokerViews[1].clear();
    t._Update(1.0 / 60);
    EXPECT_EQ(t.pokerViews.size(), 2u);
    EXPECT_EQ(t.pokerMasks.size(), 3u) << "the marks still show the old groups";
    EXPECT_TRUE(t.updateMasks);
    t._Update(1.0 / 60);
    EXPECT_EQ(t.pokerMasks.size(), 2u);
}

struct GroupCase {
    const char* name;
    std::vector<int> selected;
    bool first;
};

class GroupTest : public LayoutTest, public ::testing::WithParamInterface<GroupCase> { };

TEST_P(GroupTest, PutsAMeldFirstAndAnythingElseLast)
{
    const GroupCase& c = GetParam();
    deal(kHand);
    for (int code : c.selected)
        for (const auto& group : table()->pokerViews)
            for (PokerView* view : group)
                if (view->value == code) {
                    const QPointF at = canvasOfCard(view) + QPointF(-20, 0);
                    et::clickAt(at);
                    frames(10);
                }
    ASSERT_EQ(table()->selectedCards.size(), c.selected.size());
    et::click(u"menu_btm/right/btn_group"_s);
    settle(20);
    const Packs packs = model();
    const auto& group = c.first ? packs.front() : packs.back();
    EXPECT_EQ(group, c.selected);
    EXPECT_TRUE(table()->selectedCards.empty());
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupTest,
    ::testing::Values(GroupCase { "pureSequence", { H(9), D(11) }, false },
        GroupCase { "setWithWild", { H(9), S(13) }, false },
        GroupCase { "setOfFives", { H(5), S(5) }, false },
        GroupCase { "threeFivesAndAWild", { D(5), H(5), S(5) }, true },
        GroupCase { "sequenceOfClubs", { C(8), C(9), C(10) }, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, MarksShowKindPointsColourAndArrows)
{
    // No pure sequence: the clubs count; a hand of more than 80 points shows 80.
    deal({ { C(7), kJoker, C(9) }, { H(13), S(13), D(13) }, { H(12), S(11), D(10), H(9) },
        { S(14), D(14), H(8) } });
    TableView& t = *table();
    ASSERT_EQ(t.pokerMasks.size(), 4u);
    std::vector<QString> labels;
    for (const PokerMask* mask : t.pokerMasks)
        labels.push_back(mask->codeText.text());
    EXPECT_THAT(labels,
        ::testing::ElementsAre(
            u"Sequence(16)"_s, u"Set(30)"_s, u"Invalid(39)"_s, u"Invalid(28)"_s));
    EXPECT_EQ(t.pokerMasks[0]->node.color(), PokerMask::PACK_COLORS[2]);
    EXPECT_EQ(t.pokerMasks[2]->node.color(), PokerMask::PACK_COLORS[3]);
    EXPECT_EQ(scoreShown(), u"Score: 80"_s);
    EXPECT_FALSE(t.pokerMasks.front()->leftBtn.isVisible());
    EXPECT_TRUE(t.pokerMasks.front()->rightBtn.isVisible());
    EXPECT_TRUE(t.pokerMasks[1]->leftBtn.isVisible());
    EXPECT_FALSE(t.pokerMasks.back()->rightBtn.isVisible());
    // The right arrow of the first mark swaps it with the second.
    et::click(t.pokerMasks.front()->rightBtn);
    settle(10);
    EXPECT_EQ(model().front(), (std::vector<int> { H(13), S(13), D(13) }));

    // Once a pure sequence exists, sequences count nothing and sets need two sequences.
    deal({ { C(7), C(8), C(9) }, { H(13), S(13), D(13) }, { D(3), kJoker, D(5) } });
    ASSERT_EQ(t.pokerMasks.size(), 3u);
    EXPECT_EQ(t.pokerMasks[0]->codeText.text(), u"Pure Sequence"_s);
    EXPECT_EQ(t.pokerMasks[1]->node.color(), PokerMask::PACK_COLORS[1]);
    EXPECT_EQ(t.pokerMasks[2]->codeText.text(), u"Sequence"_s);
    EXPECT_EQ(scoreShown(), u"Score: 0"_s);

    // One group: no arrows; one card: no label.
    deal({ { C(7), C(8), H(11), S(3), D(9), C(12), H(4), S(6), D(8), C(10), H(2), S(9), D(13) } });
    ASSERT_EQ(t.pokerMasks.size(), 1u);
    EXPECT_FALSE(t.pokerMasks[0]->leftBtn.isVisible());
    EXPECT_FALSE(t.pokerMasks[0]->rightBtn.isVisible());
    EXPECT_EQ(PokerMask::label(1, 4, 10, u"en"_s), QString());
    EXPECT_EQ(PokerMask::label(3, 4, 17, u"hindi"_s), u"अवैध(17)"_s);
}

TEST_F(LayoutTest, CardPicturesAndWildMarks)
{
    EXPECT_EQ(PokerView::pictureName(H(14)), u"2-1"_s);
    EXPECT_EQ(PokerView::pictureName(D(13)), u"0-13"_s);
    EXPECT_EQ(PokerView::pictureName(0x4F), u"joker-15"_s);
    EXPECT_EQ(PokerView::pictureName(0), u"back"_s);
    deal({ { 0x4F, H(2), C(9) } });
    const auto& group = table()->pokerViews.front();
    EXPECT_FALSE(group[0]->wildNode.isVisible()) << "a printed joker has no wild mark";
    EXPECT_TRUE(group[1]->wildNode.isVisible());
    EXPECT_FALSE(group[2]->wildNode.isVisible());
}

TEST_F(LayoutTest, TheCountDownToastIsFortyUnitsWiderThanItsText)
{
    CdToastView& toast = *scene()->_cdToastView;
    toast.updateText(u"Game starts in 5 sec"_s);
    frames(1);
    EXPECT_DOUBLE_EQ(toast.node.width(), toast.textLabel.item()->implicitWidth() + 40);
}

struct SeatCase {
    int seatNo;
    int meSeatNo;
    int tableSize;
    int index;
};

class SeatIndexTest : public ::testing::TestWithParam<SeatCase> { };

TEST_P(SeatIndexTest, PlacesPlayersRelativeToThePlayer)
{
    const SeatCase& c = GetParam();
    EXPECT_EQ(SeatView::seatIndexFor(c.seatNo, c.meSeatNo, c.tableSize), c.index);
}

INSTANTIATE_TEST_SUITE_P(Seats, SeatIndexTest,
    ::testing::Values(SeatCase { 4, 3, 6, 1 }, SeatCase { 1, 3, 6, 4 }, SeatCase { 2, 1, 6, 1 },
        SeatCase { 1, 6, 6, 1 }, SeatCase { 6, 1, 6, 5 }, SeatCase { 1, 2, 2, 3 },
        SeatCase { 2, 1, 2, 3 }));

TEST(GameCameraTest, KeepsTheDesignWidthVisible)
{
    GameCamera narrow(4.8);
    narrow.start(720, 1280); // portrait: 2 x 4.8 x 0.5625 = 5.4 < 6.4
    EXPECT_DOUBLE_EQ(narrow.orthographicSize, 6.4 / (720.0 / 1280 * 2));
    GameCamera wide(4.8);
    wide.start(1280, 720);
    EXPECT_DOUBLE_EQ(wide.orthographicSize, 4.8);
}

} // namespace

// The best button regroups the hand into its least-points arrangement, shown like one made by
// hand: the marks and the score follow. The greedy sort can leave up to 48 points in this hand.
TEST_F(LayoutTest, TheBestButtonShowsTheHandsLeastPoints)
{
    const std::vector<int> cards { 0x3C, 0x13, 0x08, 0x13, 0x0B, 0x3D, 0x02, 0x1E, 0x3B, 0x34, 0x1E,
        0x3E, 0x18 };
    const int joker = 0x1B;
    std::vector<int> hand = cards;
    table()->joker = joker;
    table()->updatePokerViews(rules.sortCards(hand, joker));
    settle(60);
    ASSERT_TRUE(node(u"menu_btm/right/btn_best"_s).isVisible());
    EXPECT_GT(rules.analyzeCards(model(), joker).point, 19);

    clickButton(u"menu_btm/right/btn_best"_s);
    settle(60);
    const rules::BestArrangement best = rules::best(cards, joker);
    EXPECT_EQ(best.point, 19);
    EXPECT_EQ(model(), best.groups);
    EXPECT_EQ(table()->pokerMasks.size(), best.groups.size());
    EXPECT_EQ(scoreShown(), u"Score: 19"_s);
}

namespace {

struct FitCase {
    int cards;
    int groups;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.cards << " cards in " << c.groups << " groups";
}

class FitTest : public LayoutTest, public ::testing::WithParamInterface<FitCase> { };

// However the hand is grouped, every card and every mark stays on the screen: the cards within
// the hand's area, the marks side by side without overlapping.
TEST_P(FitTest, TheHandFitsTheWidthInAnyGrouping)
{
    const FitCase& c = GetParam();
    const std::vector<int> deck { D(2), D(5), D(9), C(3), C(6), C(12), H(4), H(7), H(13), S(2),
        S(8), S(11), S(14), D(14) };
    Packs packs(c.groups);
    for (int i = 0; i < c.cards; ++i)
        packs[i * c.groups / c.cards].push_back(deck[i]);
    deal(packs);
    EXPECT_EQ(shownGroups(), packs) << "the groups still read apart";
    const engine::Node root = table()->cardRoot;
    const double left = root.canvasPosition().x() - root.width() / 2;
    const double right = root.canvasPosition().x() + root.width() / 2;
    for (const auto& shown : hand()) {
        EXPECT_GE(shown.at.x() - shown.node.width() / 2, left) << shown.code;
        EXPECT_LE(shown.at.x() + shown.node.width() / 2, right) << shown.code;
    }
    // The canvas spans -640 to 640 around the screen's centre.
    double lastRight = -640;
    for (const PokerMask* mask : table()->pokerMasks) {
        // The marks lie over the hand: their row has the hand's width and centre.
        const double x = root.canvasPosition().x() + mask->node.position().x();
        const double half = mask->node.width() / 2;
        EXPECT_GE(x - half, lastRight);
        EXPECT_LE(x + half, 640);
        lastRight = x + half;
    }
}

INSTANTIATE_TEST_SUITE_P(Groupings, FitTest,
    ::testing::Values(FitCase { 13, 1 }, FitCase { 13, 2 }, FitCase { 13, 3 }, FitCase { 13, 4 },
        FitCase { 13, 5 }, FitCase { 13, 6 }, FitCase { 13, 7 }, FitCase { 14, 1 },
        FitCase { 14, 2 }, FitCase { 14, 3 }, FitCase { 14, 4 }, FitCase { 14, 5 },
        FitCase { 14, 6 }, FitCase { 14, 7 }));

} // namespace

// A hand without any pure sequence counts every card whatever the grouping: the best button
// keeps the sequences and sets that the sort laid out instead of breaking them up, and lays
// every meld in rank or suit order.
TEST_F(LayoutTest, TheBestButtonKeepsTheMeldsOfAHandThatCountsEveryCard)
{
    const std::vector<int> cards { D(4), D(6), S(2), C(9), H(9), S(9), D(13), C(13), H(2), C(5),
        H(7), S(11), H(12) };
    std::vector<int> hand = cards;
    table()->joker = kJoker;
    table()->updatePokerViews(rules.sortCards(hand, kJoker));
    settle(60);
    const auto melded = [&] {
        int count = 0;
        for (const auto& group : model()) {
            const int code = rules.getValidCode(group, kJoker);
            count += code >= 1 && code <= 3 ? static_cast<int>(group.size()) : 0;
        }
        return count;
    };
    clickButton(u"menu_btm/right/btn_sort"_s);
    settle(60);
    const int bySort = melded();
    EXPECT_EQ(scoreShown(), u"Score: 80"_s);
    clickButton(u"menu_btm/right/btn_best"_s);
    settle(60);
    EXPECT_EQ(scoreShown(), u"Score: 80"_s);
    EXPECT_GE(melded(), bySort);
    EXPECT_EQ(melded(), 9);
    for (const auto& group : model())
        EXPECT_EQ(group, rules::meldOrder(group, kJoker));
}
