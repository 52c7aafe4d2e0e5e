// The lobby's "Deal Review" menu entry: the review page on the deals kept in the data folder,
// the newest first, stepping back to older ones; and a clear word when there is none yet.
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "review/ReviewStore.h"
#include "tests/lobby/HallFixture.h"

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

const QString page = u"page_root/page_review/"_s;

class ReviewMenuTest : public HallFixture {
protected:
    // Leaves the page open on the newest kept deal, or on its empty notice.
    void openReview()
    {
        click(u"Bottons/logout/setting_btn"_s);
        et::stepSeconds(0.3);
        click(u"page_root/more/menu/review"_s);
        et::stepSeconds(0.3);
        settle();
    }

    // A declared deal, with one turn or none.
    static review::DealRecord deal(int joker, bool withTurn)
    {
        // The same thirteen cards serve as the dealt hand and as the hand of the single turn, so
        // deals made here differ only in the joker and in having a turn.
        const std::vector<int> hand
            = { 0x02, 0x03, 0x04, 0x15, 0x16, 0x17, 0x28, 0x29, 0x2A, 0x3B, 0x3B, 0x0C, 0x3E };
        review::DealRecord record;
        record.joker = joker;
        record.dealt = hand;
        if (withTurn)
            record.turns.push_back({ hand, 0x0D, 2, 0x33, 0x3E, false });
        record.ending = review::Ending::Declared;
        record.keptAt = 1751371200; // 1 July 2025, midday UTC
        record.shown = { { 0x02, 0x03, 0x04 }, { 0x15, 0x16, 0x17 }, { 0x28, 0x29, 0x2A },
            { 0x3B, 0x0C, 0x0D, 0x3E } };
        return record;
    }
};

TEST_F(ReviewMenuTest, ShowsTheKeptDealsNewestFirst)
{
    // The store writes to the fixture's data folder, where the lobby looks, so it is filled before
    // the page is opened.
    review::ReviewStore store(dataDir.path());
    ASSERT_TRUE(store.add(deal(0x05, false)));
    // The second deal added is the newest. Its different joker and its turn let the checks below
    // tell the two apart.
    ASSERT_TRUE(store.add(deal(0x06, true)));
    enterLobby();
    openReview();
    ASSERT_TRUE(shown(u"page_root/page_review"_s));
    EXPECT_FALSE(shown(page + u"empty"_s));
    EXPECT_TRUE(
        node(page + u"deals/text"_s).text().startsWith(text(u"text_review_deal"_s) + u"2 / 2"_s));
    // The day is left out because it depends on the local time zone: midday UTC on 1 July is
    // already 2 July at UTC+14, but the month is the same everywhere.
    EXPECT_TRUE(node(page + u"deals/text"_s).text().contains(u"/07/2025 "_s))
        << "when it was played";
    EXPECT_EQ(node(page + u"turns/view/content"_s).children().size(), 1u);
    // Kept to show that stepping back changes the summary and stepping forward brings the same one
    // back.
    const QString newest = node(page + u"summary"_s).text();

    click(page + u"deals/prev"_s);
    EXPECT_TRUE(
        node(page + u"deals/text"_s).text().startsWith(text(u"text_review_deal"_s) + u"1 / 2"_s));
    EXPECT_NE(node(page + u"summary"_s).text(), newest);
    EXPECT_TRUE(node(page + u"turns/view/content"_s).children().empty());
    click(page + u"deals/prev"_s); // nothing older
    EXPECT_TRUE(
        node(page + u"deals/text"_s).text().startsWith(text(u"text_review_deal"_s) + u"1 / 2"_s));
    click(page + u"deals/next"_s);
    EXPECT_EQ(node(page + u"summary"_s).text(), newest);

    click(page + u"close"_s);
    EXPECT_FALSE(shown(u"page_root/page_review"_s));
}

TEST_F(ReviewMenuTest, SaysSoWhenNoDealIsKept)
{
    enterLobby();
    openReview();
    ASSERT_TRUE(shown(u"page_root/page_review"_s));
    EXPECT_TRUE(shown(page + u"empty"_s));
    EXPECT_EQ(node(page + u"empty"_s).text(), text(u"text_review_empty"_s));
    // With no deals there is nothing to step through, so the whole row with the arrows is hidden.
    EXPECT_FALSE(shown(page + u"deals"_s));
    EXPECT_TRUE(node(page + u"turns/view/content"_s).children().empty());
}

TEST_F(ReviewMenuTest, ADamagedDealIsSaidSoAndTheOthersStillShow)
{
    review::ReviewStore store(dataDir.path());
    review::DealRecord damaged = deal(0x05, true);
    // The store still accepts such a record; it is the page that finds it unreadable.
    damaged.turns.front().drawn = 99; // no card
    ASSERT_TRUE(store.add(deal(0x06, true)));
    // Added last, so it is the deal the page opens on.
    ASSERT_TRUE(store.add(damaged));
    enterLobby();
    openReview();
    ASSERT_TRUE(shown(u"page_root/page_review"_s));
    EXPECT_TRUE(shown(page + u"empty"_s));
    // The node for the empty notice also carries this message, so its text has to be checked and
    // not just its visibility.
    EXPECT_EQ(node(page + u"empty"_s).text(), text(u"text_review_unreadable"_s));
    // One step back reaches the intact deal, where the notice must disappear and the turn must
    // show.
    click(page + u"deals/prev"_s);
    EXPECT_FALSE(shown(page + u"empty"_s));
    EXPECT_EQ(node(page + u"turns/view/content"_s).children().size(), 1u);
}

} // namespace
