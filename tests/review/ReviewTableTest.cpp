// The deal review through the screen: a deal played against the sandbox's bots with a fixed seed
// and known throws (the best card on every other turn, the card at the left end otherwise),
// checked against an independent brute force and the rules engine, opened from the round
// result's button, and read again from the hub recording of the same session; and the practice
// hint, which marks the best throw at a practice table and never at a cash table.
#include "core/Settings.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "review/DealReview.h"
#include "review/RecordingDeals.h"
#include "review/ReviewLines.h"
#include "review/ReviewStore.h"
#include "rules/BestArrangement.h"
#include "sandbox/Ledger.h"
#include "table/GameScene.h"
#include "table/PokerView.h"
#include "table/TableReview.h"
#include "table/TableView.h"
#include "tests/review/BruteForceDiscard.h"
#include "tests/table/TableFixture.h"
#include "ui/ReviewPage.h"
#include "world/HubLink.h"
#include "world/RumWorld.h"
#include "world/recording/FrameStamp.h"
#include "world/recording/HubRecorder.h"
#include "world/recording/HubRecording.h"

#include <QQmlProperty>
#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

// A table where the player throws the cards the test names.
class ThrowingTable : public TableFixture {
protected:
    // Throws `card` by a drag to the open pile and waits for the turn to pass.
    void throwCard(int card)
    {
        for (const auto& shown : hand()) {
            if (shown.code == card) {
                dragCard(shown, canvasOf(kOpen));
                break;
            }
        }
        waitFor([&] { return !myTurn() && handKnown(13); });
    }
};

class ReviewTableTest : public ThrowingTable {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        QString error;
        recorder = HubRecorder::open(dataDir.file(u"hub.jsonl"_s), engineFrame, error);
        ASSERT_TRUE(recorder) << error.toStdString();
        Constants::world().setLinkFactory(recorder->wrap(HubLink::make));
    }
    void TearDown() override
    {
        if (recorder)
            recorder->close();
        TableFixture::TearDown();
    }

    const review::DealKeeper& keeper() const { return scene()->_review->keeper(); }

    std::shared_ptr<HubRecorder> recorder;
};

TEST_F(ReviewTableTest, ReviewsADealPlayedThroughTheScreenAsTheBruteForceAndTheRecordingDo)
{
    ASSERT_TRUE(signIn("919822000221"));
    ASSERT_TRUE(enterTable(1, 32));
    ASSERT_TRUE(waitForHand());
    RumWorld& world = Constants::world();
    std::vector<int> thrown;
    std::vector<bool> onBest;
    for (int turn = 0; turn < 40 && waitForMyTurn(); ++turn) {
        ASSERT_TRUE(draw(kClosed));
        const std::vector<int> held = shownCodes();
        const bool best = turn % 2 == 0;
        const int card = best ? rules::bestDiscard(held, table()->joker).card : held.front();
        if (!best && card == rules::bestDiscard(held, table()->joker).card)
            continue; // not a slip after all; keep the deal going
        thrown.push_back(card);
        onBest.push_back(best);
        throwCard(card);
    }
    if (world.room->state() == 3 && node(u"toast_declare"_s).isVisible()) {
        clickButton(u"toast_declare/btn_declare"_s);
        ASSERT_TRUE(questionOpen());
        answerQuestion(true);
    }
    ASSERT_TRUE(waitFor([&] { return keeper().last().has_value(); })) << "no round result";
    const review::DealRecord deal = *keeper().last();
    ASSERT_GE(deal.turns.size(), 2u);

    // What was kept is what the player did, and nothing else.
    ASSERT_EQ(deal.turns.size(), thrown.size());
    const review::DealReview review = review::reviewDeal(deal);
    for (std::size_t i = 0; i < review.turns.size(); ++i) {
        const review::TurnReview& turn = review.turns[i];
        SCOPED_TRACE("turn " + std::to_string(i + 1));
        EXPECT_EQ(turn.turn.discard, thrown[i]);
        EXPECT_EQ(turn.turn.from, 2);
        std::vector<int> held = turn.turn.handBefore;
        held.push_back(turn.turn.drawn);
        const brute::Discard expected = brute::bestDiscards(held, deal.joker);
        EXPECT_EQ(turn.bestPoints, expected.point);
        EXPECT_THAT(expected.cards, ::testing::Contains(turn.bestDiscard));
        if (onBest[i]) {
            EXPECT_EQ(turn.givenAway, 0) << "the best card was thrown";
        }
    }
    // The hand shown is counted as the rules engine counts it.
    ASSERT_TRUE(review.hand.shown);
    EXPECT_EQ(review.hand.declaredPoints,
        Constants::rumLib().analyzeCards(review.hand.declared, deal.joker).point);
    std::vector<int> cards;
    for (const auto& group : deal.shown)
        cards.insert(cards.end(), group.begin(), group.end());
    EXPECT_EQ(review.hand.bestPoints, rules::best(cards, deal.joker).point);

    // The round result's button opens it over the table, a row per turn, slips marked.
    ASSERT_TRUE(waitFor([&] { return node(u"panelRoot/page_result"_s).isVisible(); }));
    clickButton(u"panelRoot/page_result/review"_s);
    settle(5);
    ReviewPage* page = scene()->_review->page();
    ASSERT_TRUE(page->isOpen());
    EXPECT_TRUE(node(u"panelRoot/page_review"_s).isVisible());
    ASSERT_TRUE(page->shown().has_value());
    ASSERT_EQ(page->turnRows().size(), review.turns.size());
    for (std::size_t i = 0; i < review.turns.size(); ++i) {
        const QColor border
            = QQmlProperty::read(page->turnRows()[i].item(), u"border.color"_s).value<QColor>();
        EXPECT_EQ(border.alpha() > 0, review.turns[i].givenAway > 0) << "row " << i + 1;
    }
    EXPECT_FALSE(node(u"panelRoot/page_review/summary"_s).text().isEmpty());

    // The deal was stored for the lobby.
    const auto stored = review::ReviewStore(dataDir.path()).deals();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(review::toJson(stored.front()), review::toJson(deal));

    // The recording of the same session gives the same review, line by line.
    recorder->close();
    QString error;
    const auto recording = HubRecording::read(dataDir.file(u"hub.jsonl"_s), error);
    ASSERT_TRUE(recording) << error.toStdString();
    const auto recorded = review::dealsOfRecording(recording->records);
    ASSERT_EQ(recorded.size(), 1u);
    auto withoutTime = [](review::DealRecord d) {
        d.keptAt = 0;
        return review::toJson(d);
    };
    EXPECT_EQ(withoutTime(recorded.front()), withoutTime(deal));
    EXPECT_EQ(
        review::reviewLines(review::reviewDeal(recorded.front())), review::reviewLines(review));
    EXPECT_EQ(review::reviewLines(review::reviewDeal(recorded.front())),
        review::reviewLines(*page->shown()))
        << "the page shows what the recording gives";

    // In the next deal, the menu's last deal shows the sheet of this one, and so does its review.
    clickButton(u"panelRoot/page_review/close"_s);
    settle(5);
    clickButton(u"panelRoot/page_result/continue"_s);
    ASSERT_TRUE(
        waitFor([&] { return keeper().current().has_value() && world.room->state() == 2; }));
    ASSERT_TRUE(waitForHand());
    clickButton(u"menu_top/right/btn_setting"_s);
    settle(30);
    clickButton(u"panelRoot/more/last"_s);
    settle(10);
    ASSERT_TRUE(node(u"panelRoot/page_result"_s).isVisible());
    clickButton(u"panelRoot/page_result/review"_s);
    settle(5);
    ASSERT_TRUE(page->isOpen());
    EXPECT_EQ(review::reviewLines(*page->shown()), review::reviewLines(review));
}

struct HintCase {
    const char* name;
    int mode;
    int setting;
    bool shows;
    friend void PrintTo(const HintCase& c, std::ostream* out) { *out << c.name; }
};

class PracticeHintTest : public ThrowingTable, public ::testing::WithParamInterface<HintCase> { };

// The card views carrying a visible hint mark.
std::vector<int> hinted(const TableView& table)
{
    std::vector<int> out;
    for (const auto& pack : table.pokerViews) {
        for (const PokerView* view : pack) {
            const engine::Node hint = view->node.find(u"hint"_s);
            if (hint && hint.isVisible())
                out.push_back(view->value);
        }
    }
    return out;
}

TEST_P(PracticeHintTest, MarksTheBestThrowOnlyAtPracticeTablesWhenAskedFor)
{
    const HintCase& c = GetParam();
    ASSERT_TRUE(signIn("919822000222"));
    Ledger::Entry money;
    money.uid = uid;
    money.reason = Ledger::Deposit;
    money.deposit = 1000000;
    sandbox->ledger().record(money, true);
    Constants::settings().updatePracticeHint(c.setting);
    ASSERT_TRUE(enterTable(1, c.mode));
    ASSERT_TRUE(waitForHand());
    ASSERT_EQ(Constants::world().room->isPracticeMode(), c.mode == 32);
    ASSERT_TRUE(waitForMyTurn());
    EXPECT_TRUE(hinted(*table()).empty()) << "nothing to throw before the draw";
    ASSERT_TRUE(draw(kClosed));
    settle(3);
    const std::vector<int> marks = hinted(*table());
    if (!c.shows) {
        EXPECT_TRUE(marks.empty());
        return;
    }
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks.front(), rules::bestDiscard(shownCodes(), table()->joker).card);
    throwCard(marks.front());
    settle(3);
    EXPECT_TRUE(hinted(*table()).empty()) << "the mark goes with the turn";
}

INSTANTIATE_TEST_SUITE_P(Tables, PracticeHintTest,
    ::testing::Values(HintCase { "practiceOn", 32, 1, true },
        HintCase { "practiceOff", 32, 0, false }, HintCase { "cashOn", 33, 1, false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
