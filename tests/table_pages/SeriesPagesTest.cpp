// Whole games against the sandbox's bots with the pages fed by the real room triggers: every
// result row, score sheet and total agrees with the server's reports and with the hands
// scored again by the rules engine.
#include "core/Config.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "rules/RumAlgorithm.h"
#include "sandbox/RoomSpec.h"
#include "table/PokerView.h"
#include "table/pages/ResultItemView.h"
#include "table/pages/ResultPage.h"
#include "table/pages/ScorePage.h"
#include "table/pages/TotalPage.h"
#include "tests/play/DealAudit.h"
#include "tests/table_pages/GamePlayFixture.h"
#include "world/PointRoom.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <map>

using namespace Qt::StringLiterals;
using ::testing::Each;
using ::testing::IsEmpty;

namespace {

struct Game {
    const char* name;
    int type;
    int mode;
    std::int64_t deposit;
    bool hands; // the finish and declarations reach the pages
    bool series; // played to the series result, else to the first report
};

// What the pages showed when a deal's report came.
struct Seen {
    // Entry k of ids is the player of entry k in rows. The last three fields stay empty for Points
    // games, where the test opens no score sheet.
    std::vector<int> ids; // rows, top to bottom
    std::vector<RowSeen> rows;
    std::map<int, QString> names;
    std::vector<int> columns; // the score sheet's players, left to right
    std::vector<QStringList> scoreLines;
    QStringList footers;
};

class SeriesPagesTest : public GamePlayFixture, public ::testing::WithParamInterface<Game> { };

QStringList pictures(const RumAlgorithm::PackList& groups)
{
    QStringList out;
    for (const auto& group : groups)
        for (const int card : group)
            out << PokerView::pictureName(card);
    return out;
}

// Null when the player is not in the report, as for one already out of a Pool series. The pointer
// is into the given vector and lasts only as long as that vector is unchanged.
const BattleResult* resultOf(const std::vector<BattleResult>& report, int id)
{
    for (const BattleResult& r : report)
        if (r.id == id)
            return &r;
    return nullptr;
}

// The winner as the sheet must show him: the finisher, else the best reported score.
int winnerOf(const PlayClient::Deal& deal, bool hands, int type)
{
    // Relies on the finisher's hand being the first one recorded.
    if (hands && !deal.shown.empty())
        return deal.shown.front().first;
    // The report must not be empty. Pool counts points against a player, so 0 beats 30, while
    // elsewhere 70 beats -30; on a tie the earlier entry stays.
    const BattleResult* best = &deal.report.front();
    for (const BattleResult& r : deal.report) {
        if (type == 2 ? r.score < best->score : r.score > best->score)
            best = &r;
    }
    return best->id;
}

// Works in two steps. While the bots play, the hooks record what the pages show at each report,
// because the next deal refills the same pages; the comparisons wait until the game is over. Entry
// i of seen then belongs to deal i of the client, and running adds up the scores deal by deal.
TEST_P(SeriesPagesTest, EveryRowScoreAndTotalAgreesWithTheServerAndTheHands)
{
    const Game& game = GetParam();
    const auto roomSpec = RoomSpec::find(sandbox->gameConfig(), game.type, game.mode);
    ASSERT_TRUE(roomSpec);
    PlayClient& me = sitDown(game.type, game.mode, game.deposit, game.hands);
    RumWorld& world = me.world();

    std::vector<Seen> seen;
    // Both hooks write into locals of this test by reference, so the game may only be driven from
    // inside it, by playUntil.
    feed->afterReport = [&](const std::vector<BattleResult>&) {
        Seen s;
        for (const auto& row : scene->pages->resultPage->rows())
            s.ids.push_back(row->id);
        s.rows = scene->resultRows();
        for (const auto& [id, avatar] : world.avats)
            s.names[id] = QString::fromStdString(avatar->shortName());
        if (game.type != 1) {
            for (const ScoreItem& row : world.room->scores())
                s.columns.push_back(row.id);
            // The score sheet is opened just long enough to be read: it is filled from the room,
            // given a frame and closed again before play goes on.
            scene->pages->openPage(u"score"_s);
            scene->pages->scorePage->bindViewData(*world.room);
            scene->frames(1);
            s.scoreLines = scene->scoreLines();
            s.footers = scene->texts(u"socre/buttom"_s);
            scene->pages->scorePage->close();
        }
        seen.push_back(std::move(s));
    };
    std::vector<BattleResult> series;
    std::vector<std::vector<QString>> totalRows;
    bool lastDealShown = false;
    feed->afterResult = [&](const std::vector<BattleResult>& results) {
        series = results;
        // The last deal's result stays until the player continues.
        lastDealShown = scene->pages->resultPage->isOpen() && !scene->pages->totalPage->isOpen();
        // The total page is already filled while it is still closed, so its rows come from the
        // views and not from the screen.
        for (const auto& row : scene->pages->totalPage->itemViews)
            totalRows.push_back({ row.name.text(), row.result.text(), row.prize.text() });
    };

    const bool ended = playUntil(
        { &me }, [&] { return game.series ? !me.result.empty() : !me.deals.empty(); }, 60000);
    // Faults come before the check that the game ended, so that a stuck game still reports them.
    EXPECT_THAT(me.faults, IsEmpty());
    ASSERT_TRUE(ended) << "the game did not end in time";
    ASSERT_EQ(seen.size(), me.deals.size());

    const bool cash = !roomSpec->isPractice();
    const DealAudit::Stakes stakes { game.type, cash, roomSpec->pointValue, roomSpec->serviceFee };
    // A Deals player starts with 80 chips for each unit of roundTop, so 160 for 2; the other types
    // count from 0.
    const int chips = game.type == 3 ? roomSpec->roundTop * 80 : 0;
    std::map<int, int> running;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE("deal " + std::to_string(i + 1));
        const PlayClient::Deal& deal = me.deals[i];
        const Seen& s = seen[i];
        // A player out of a Pool series watches the deals he is not dealt in.
        const bool dealtIn = deal.joker != 0;
        if (dealtIn) {
            // The audit ties the server's report to the hands first, so the report can serve as
            // the measure for the pages below.
            EXPECT_THAT(DealAudit::check(deal, stakes), IsEmpty()) << "the server scored the hands";
        }
        // There can be more rows than reports, since a player out of the series keeps his row.
        ASSERT_GE(s.rows.size(), deal.report.size()) << "a row for every player";
        ASSERT_EQ(s.ids.size(), s.rows.size());
        // This deal is added before the rows are checked, because the totals on them include it.
        for (const BattleResult& r : deal.report)
            running[r.id] += r.score;
        const int winner = winnerOf(deal, game.hands, game.type);
        const std::map<int, RumAlgorithm::PackList> shown(deal.shown.begin(), deal.shown.end());

        for (std::size_t k = 0; k < s.rows.size(); ++k) {
            const int id = s.ids[k];
            const RowSeen& row = s.rows[k];
            SCOPED_TRACE("avatar " + std::to_string(id));
            const BattleResult* r = resultOf(deal.report, id);
            if (!r) {
                EXPECT_EQ(row.result, u"Out"_s)
                    << "only a player out of the series is not reported";
                EXPECT_THAT(row.cards, Each(u"back"_s));
                continue;
            }
            EXPECT_EQ(row.name, s.names.at(id));
            EXPECT_EQ(row.cup, id == winner);
            // A player without a recorded state counts as 0, which falls through to Lost unless he
            // won.
            const int battle = deal.bState.count(id) ? deal.bState.at(id) : 0;
            const QString outcome = id == winner ? QString()
                : battle == 4 || battle == 6     ? u"Dropped"_s
                : battle == 5                    ? u"Out"_s
                                                 : u"Lost"_s;
            EXPECT_EQ(row.result, outcome);
            EXPECT_FALSE(row.wait);

            const auto hand = shown.find(id);
            if (!dealtIn) {
                // Scored with the joker of a deal this player did not see dealt.
            } else if (game.hands && hand != shown.end()) {
                // Empty groups are dropped before comparing, as the sheet shows one mark for each
                // group that has cards.
                RumAlgorithm::PackList groups;
                for (const auto& g : hand->second)
                    if (!g.empty())
                        groups.push_back(g);
                const AnalyzeResult scored = RumAlgorithm().analyzeCards(groups, deal.joker);
                EXPECT_EQ(row.cards, pictures(groups));
                EXPECT_EQ(row.marks.size(), groups.size());
                EXPECT_EQ(row.score1, QString::number(scored.point));
            } else {
                EXPECT_EQ(row.cards.size(), 13);
                EXPECT_THAT(row.cards, Each(u"back"_s));
                EXPECT_TRUE(row.marks.empty());
                // Without the hand only a loss tells its points, -30 giving 30; a score of 0 or
                // more leaves them unchecked.
                if (r->score < 0) {
                    EXPECT_EQ(row.score1, QString::number(-r->score));
                }
            }
            if (game.type == 1) {
                // From paise to rupees: 70 points at 10 paise are 700 paise or ₹7, and a fee of
                // 0.1 leaves the winner ₹6.30. The losers pay no fee.
                double amount = roomSpec->pointValue * r->score / 100;
                if (id == winner)
                    amount *= 1 - roomSpec->serviceFee;
                EXPECT_EQ(row.score3, MoneyText::rupees(amount));
            } else {
                EXPECT_EQ(row.score3, QString::number(chips + running[id]));
            }
            if (game.type == 3) {
                EXPECT_EQ(row.score2, QString::number(r->score));
            }
        }

        if (game.type == 1)
            continue;
        // The score sheet: a line per deal so far, a column per player, the totals below.
        ASSERT_EQ(s.scoreLines.size(), i + 1);
        // Every earlier line is checked again after each deal, so one that changes later on is
        // caught.
        for (std::size_t j = 0; j <= i; ++j) {
            EXPECT_EQ(s.scoreLines[j][0], QString::number(j + 1));
            for (std::size_t c = 0; c < s.columns.size(); ++c) {
                const BattleResult* r = resultOf(me.deals[j].report, s.columns[c]);
                // Cell 0 holds the deal's number, so player c is in cell c + 1; a deal he was not
                // reported in leaves it blank.
                EXPECT_EQ(s.scoreLines[j][c + 1], r ? QString::number(r->score) : QString());
            }
        }
        for (std::size_t c = 0; c < s.columns.size(); ++c)
            EXPECT_EQ(s.footers[c + 1], QString::number(chips + running[s.columns[c]]));
    }

    if (!game.series)
        return;
    // The final standings: every player, his series score and his prize.
    ASSERT_EQ(totalRows.size(), me.result.size());
    // A free series names its winners (Pool: the fewest points, Deals: the most chips).
    const bool free = std::none_of(
        me.result.begin(), me.result.end(), [](const BattleResult& r) { return r.coin > 0; });
    // Starting from the first result works for both directions; in a free series, players who tie
    // on the best score all count as winners.
    int best = me.result.front().score;
    for (const BattleResult& r : me.result)
        best = game.type == 2 ? std::min(best, r.score) : std::max(best, r.score);
    EXPECT_TRUE(lastDealShown);
    for (std::size_t k = 0; k < me.result.size(); ++k) {
        const BattleResult& r = me.result[k];
        EXPECT_EQ(r.score, running[r.id]) << "the series total is the sum of the deals";
        EXPECT_EQ(totalRows[k][0], seen.back().names.at(r.id));
        EXPECT_EQ(totalRows[k][1], QString::number(chips + r.score));
        // Won is only for series without prizes; where money was paid, even the best score without
        // a prize reads Lost.
        const QString unpaid = free && r.score == best ? u"Won"_s : u"Lost"_s;
        EXPECT_EQ(totalRows[k][2], r.coin > 0 ? MoneyText::rupees(r.coin / 100.0) : unpaid);
    }
}

// The two games named WithoutFinishes keep the hands from the pages, which sends winnerOf and the
// card checks down their report-only branches.
INSTANTIATE_TEST_SUITE_P(Games, SeriesPagesTest,
    ::testing::Values(Game { "pool101CashForTwo", 2, 256 + 32 + 1, 5000, true, true },
        Game { "pool101PracticeForSix", 2, 256 + 96, 0, true, true },
        Game { "dealsOfTwoPracticeForTwo", 3, 768 + 32, 0, true, true },
        Game { "dealsReportsWithoutFinishes", 3, 768 + 32, 0, false, true },
        Game { "poolReportsWithoutFinishes", 2, 256 + 32, 0, false, true },
        Game { "pointsCashForSix", 1, 96 + 1, 100000, true, false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
