// The built-in player through the real screens against the sandbox: whole games to the end,
// its result lines against the game server's reports, and what the pages' buttons lead to.
#include "autoplay/CardNames.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "tests/autoplay/AutoplayFixture.h"
#include "world/RumWorld.h"
#include "world/recording/HubReplay.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

AutoplayOptions game(const QString& variant, int games = 1)
{
    AutoplayOptions options;
    options.variant = variant;
    options.games = games;
    return options;
}

class AutoplayTest : public AutoplayFixture {
protected:
    // What the server reports for a deal whose result page shows `shown` points: each loser
    // pays his points, the winner (0 points) takes them all.
    static Report transfers(const Report& shown)
    {
        Report out;
        int pot = 0;
        for (const auto& [name, points] : shown)
            if (points > 0) {
                out[name] = -points;
                pot += points;
            }
        for (const auto& [name, points] : shown)
            if (points == 0)
                out[name] = pot;
        return out;
    }

    // Every report of the server appears as a result line with the same players and points (a
    // pool's report counts each player's points, the others' the money-like transfers).
    void expectResultsMatchReports(bool pool = false)
    {
        const QStringList results = lines(u"result "_s);
        ASSERT_EQ(results.size(), qsizetype(reports.size())) << transcript();
        for (std::size_t i = 0; i < reports.size(); ++i) {
            const Report shown = parseResult(results[qsizetype(i)]);
            ASSERT_EQ(shown.size(), reports[i].size()) << results[qsizetype(i)].toStdString();
            EXPECT_EQ(pool ? shown : transfers(shown), reports[i])
                << results[qsizetype(i)].toStdString();
        }
    }

    std::string transcript() const { return (printed + complaints).join(u'\n').toStdString(); }
};

TEST_F(AutoplayTest, APointsGameEndsOnTheResultPageAsTheServerReportedIt)
{
    ASSERT_EQ(play(game(u"points"_s)), 0) << transcript();
    EXPECT_EQ(player->gamesPlayed(), 1);
    EXPECT_THAT(lines(u"sign up as "_s), ::testing::SizeIs(1));
    EXPECT_THAT(lines(u"deal 1: hand "_s), ::testing::SizeIs(1));
    EXPECT_EQ(reports.size(), 1u);
    expectResultsMatchReports();
    EXPECT_TRUE(et::node(u"panelRoot/page_result"_s).isVisible());
}

TEST_F(AutoplayTest, ACashTableOnAnEmptyBalanceIsPaidForByTheSandbox)
{
    AutoplayOptions options = game(u"points"_s);
    options.cash = true;
    ASSERT_EQ(play(options), 0) << transcript();
    EXPECT_THAT(lines(u"lobby: the balance is short"_s), ::testing::SizeIs(1));
    EXPECT_THAT(lines(u"lobby: cash table"_s), ::testing::SizeIs(1));
    EXPECT_EQ(reports.size(), 1u);
    expectResultsMatchReports();
}

TEST_F(AutoplayTest, ContinueAfterAPointsRoundDealsAgainInTheSameRoom)
{
    ASSERT_EQ(play(game(u"points"_s, 2)), 0) << transcript();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(roomIds[0], roomIds[1]);
    EXPECT_THAT(lines(u"continue"_s), ::testing::SizeIs(1));
    expectResultsMatchReports();
}

TEST_F(AutoplayTest, ADealsSeriesOfTwoDealsEndsOnTheTotalPage)
{
    ASSERT_EQ(play(game(u"deals"_s), 150), 0) << transcript();
    ASSERT_EQ(reports.size(), 2u) << transcript();
    expectResultsMatchReports();
    EXPECT_THAT(lines(u"total: "_s), ::testing::SizeIs(1));
    EXPECT_TRUE(et::node(u"panelRoot/page_total"_s).isVisible());
}

// A recorded game replayed headless: the same moves, the same result page, every send matched;
// the recording with one card of the deal changed: differences reported, and the app goes on.
TEST_F(AutoplayTest, ARecordedGameReplaysToTheSameResultAndAnAlteredOneDiffers)
{
    TempDir files;
    paced = true;
    AppOptions recording;
    recording.record = files.file(u"game.jsonl"_s);
    launch(recording);
    ASSERT_EQ(play(game(u"points"_s)), 0) << transcript();
    const QStringList moves = lines(u"d"_s); // deals, draws, discards and declarations
    const QStringList results = lines(u"result "_s);
    ASSERT_EQ(results.size(), 1);

    AppOptions replaying;
    replaying.replay = recording.record;
    launch(replaying);
    ASSERT_EQ(play(game(u"points"_s)), 0) << transcript();
    EXPECT_TRUE(waitFor([this] { return session->replay()->finished(); }));
    // Every send the same; only how many frames the lobby's own start took may differ (its
    // requests to the REST server are not part of the recording), which shows as a late send.
    QStringList mismatches = session->replay()->differences();
    mismatches.removeIf([](const QString& d) { return d.contains(u"it had not by frame"_s); });
    EXPECT_THAT(mismatches, ::testing::IsEmpty());
    EXPECT_EQ(lines(u"d"_s), moves);
    // The same rows; the title's game number is the client's own.
    ASSERT_THAT(lines(u"result "_s), ::testing::SizeIs(1));
    EXPECT_EQ(lines(u"result "_s)[0].section(u": "_s, 2), results[0].section(u": "_s, 2));
    EXPECT_TRUE(et::node(u"panelRoot/page_result"_s).isVisible());

    // One card of the dealt hand changed in the recording.
    QFile file(recording.record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList records = QString::fromUtf8(file.readAll()).split(u'\n');
    file.close();
    bool changed = false;
    for (QString& record : records) {
        QJsonObject message = QJsonDocument::fromJson(record.toUtf8()).object();
        QJsonArray args = message.value(u"args"_s).toArray();
        // The deal: [avatar, "start", [tosses, hand, open pile, joker]].
        if (changed || args.size() < 3 || args[1].toString() != u"start"_s)
            continue;
        QJsonArray deal = args[2].toArray();
        QJsonArray hand = deal[1].toArray();
        hand[0] = hand[0].toInt() == 0x22 ? 0x23 : 0x22;
        deal[1] = hand;
        args[2] = deal;
        message[u"args"_s] = args;
        record = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
        changed = true;
    }
    ASSERT_TRUE(changed) << "no dealt hand in the recording";
    const QString altered = files.file(u"altered.jsonl"_s);
    QFile out(altered);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(records.join(u'\n').toUtf8());
    out.close();
    AppOptions replayingAltered;
    replayingAltered.replay = altered;
    launch(replayingAltered);
    play(game(u"points"_s), 60);
    EXPECT_TRUE(waitFor([this] { return session->replay()->finished(); }, 60000));
    QStringList changedSends = session->replay()->differences();
    changedSends.removeIf([](const QString& d) { return d.contains(u"it had not by frame"_s); });
    EXPECT_THAT(changedSends, ::testing::Not(::testing::IsEmpty()))
        << "the changed card changes what the player sends";
}

// Two Pool 101 series: each ends on the total page, play again seats the player at a new table,
// and the total page's leave goes back to the lobby.
TEST_F(AutoplayTest, PoolSeriesEndOnTheTotalPageAndPlayAgainFindsANewTable)
{
    ASSERT_EQ(play(game(u"pool101"_s, 2), 150), 0) << transcript();
    ASSERT_GE(reports.size(), 2u);
    expectResultsMatchReports(true);
    EXPECT_THAT(lines(u"total: "_s), ::testing::SizeIs(2));
    EXPECT_THAT(lines(u"play again"_s), ::testing::SizeIs(1));
    EXPECT_NE(roomIds.front(), roomIds.back()) << "the second series has a table of its own";
    // Every total row names a player of the series' reports.
    for (const QString& total : lines(u"total: "_s))
        for (const QString& row : total.mid(7).split(u" | "_s))
            EXPECT_TRUE(reports.back().count(row.section(u": "_s, 0, 0))
                || reports.front().count(row.section(u": "_s, 0, 0)))
                << row.toStdString();

    ASSERT_TRUE(et::node(u"panelRoot/page_total"_s).isVisible());
    et::click(u"panelRoot/page_total/leave"_s);
    EXPECT_TRUE(
        waitFor([this] { return engine->sceneName() == u"hall"_s && !engine->isLoadPending(); }));
}

TEST(AutoplayOptionsTest, RefusesWhatCannotBePlayed)
{
    struct Case {
        QString variant;
        int seats;
        int games;
        bool cash;
        bool fine;
    };
    for (const Case& c : { Case { u"points"_s, 2, 1, false, true },
             Case { u"deals"_s, 6, 3, false, true }, Case { u"pool201"_s, 2, 1, true, true },
             Case { u"pool201"_s, 2, 1, false, false }, Case { u"poker"_s, 2, 1, false, false },
             Case { u"points"_s, 4, 1, false, false }, Case { u"points"_s, 2, 0, false, false } }) {
        AutoplayOptions options;
        options.variant = c.variant;
        options.seats = c.seats;
        options.games = c.games;
        options.cash = c.cash;
        EXPECT_EQ(options.check().isEmpty(), c.fine) << c.variant.toStdString() << " " << c.seats;
    }
}

TEST(CardNamesTest, NamesCardsAsPeopleReadThem)
{
    EXPECT_EQ(autoplay::cardName(0x27), u"7♥"_s);
    EXPECT_EQ(autoplay::cardName(0x3A), u"10♠"_s);
    EXPECT_EQ(autoplay::cardName(0x0E), u"A♦"_s);
    EXPECT_EQ(autoplay::cardName(0x1D), u"K♣"_s);
    EXPECT_EQ(autoplay::cardName(0x4F), u"printed joker"_s);
    EXPECT_EQ(autoplay::groupNames({ { 0x22, 0x23 }, { 0x4F } }), u"[2♥ 3♥] [printed joker]"_s);
}

} // namespace
