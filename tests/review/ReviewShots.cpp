// Renders the deal review as a player meets it, in English and in Hindi: a two-seat practice
// deal against the local backend's bots, played through the screen with the best throw on most
// turns and a careless one now and then, then the round result's review button; and the practice
// hint's ring on the best throw after the first draw ("table-hint"). Not a test: run
// by scripts/lobby-screenshots, which passes the output folder in TABLE_SHOTS_DIR.
#include "core/Settings.h"
#include "registry/Constants.h"
#include "rules/BestArrangement.h"
#include "table/TableView.h"
#include "tests/support/WindowPicture.h"
#include "tests/table/TableFixture.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

namespace {

class ReviewShots : public TableFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // A seed whose deal shows slips on the turns and in the hand the player declared.
    void adjust(SandboxSettings& s) override { s.seed = 11; }
};

TEST_P(ReviewShots, RenderReview)
{
    const bool hindi = QString::fromLatin1(GetParam()) == u"hindi"_s;
    Constants::i18n().switchLang(QString::fromLatin1(GetParam()));
    Constants::settings().updatePracticeHint(1);
    ASSERT_TRUE(signIn("919822000223"));
    ASSERT_TRUE(enterTable(1, 32));
    ASSERT_TRUE(waitForHand());
    RumWorld& world = Constants::world();
    for (int turn = 0; turn < 40 && waitForMyTurn(); ++turn) {
        ASSERT_TRUE(draw(turn == 1 && shownOpenTop() ? kOpen : kClosed));
        if (turn == 0) {
            frames(40);
            ASSERT_TRUE(saveWindowPicture(*engine, "TABLE_SHOTS_DIR", u"table-hint"_s, hindi));
        }
        const std::vector<int> held = shownCodes();
        const int card
            = turn % 3 == 2 ? held[held.size() / 2] : rules::bestDiscard(held, table()->joker).card;
        for (const auto& shown : hand()) {
            if (shown.code == card) {
                dragCard(shown, canvasOf(kOpen));
                break;
            }
        }
        waitFor([&] { return !myTurn() && handKnown(13); });
    }
    if (world.room->state() == 3 && node(u"toast_declare"_s).isVisible()) {
        clickButton(u"toast_declare/btn_declare"_s);
        ASSERT_TRUE(questionOpen());
        answerQuestion(true);
    }
    ASSERT_TRUE(waitFor([&] { return node(u"panelRoot/page_result"_s).isVisible(); }));
    frames(60);
    clickButton(u"panelRoot/page_result/review"_s);
    frames(40);
    ASSERT_TRUE(saveWindowPicture(*engine, "TABLE_SHOTS_DIR", u"review"_s, hindi));
}

INSTANTIATE_TEST_SUITE_P(Languages, ReviewShots, ::testing::Values("en", "hindi"),
    [](const auto& info) { return std::string(info.param); });

} // namespace
