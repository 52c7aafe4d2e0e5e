// The built-in player through the real screens against the sandbox: whole games to the end,
// its result lines against the game server's reports, and what the pages' buttons lead to.
#include "autoplay/CardNames.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "sandbox/SandboxSettings.h"
#include "tests/autoplay/AutoplayFixture.h"
#include "world/RumWorld.h"
#include "world/recording/HubReplay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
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

// With pictures: one after every move, draws included, and each deal's result pictured while
// the result page shows it, before the final standings.
TEST_F(AutoplayTest, APicturedDealsSeriesShowsEachResultThenTheStandings)
{
    TempDir shots;
    AutoplayOptions options = game(u"deals"_s);
    options.shotsDir = shots.path();
    QStringList taken;
    QStringList wrong;
    const auto look = [&] {
        const QStringList now
            = QDir(shots.path()).entryList({ u"*.png"_s }, QDir::Files, QDir::Name);
        for (const QString& file : now.mid(taken.size())) {
            const QString move = file.section(u'-', 1).section(u'.', 0, 0);
            if (move != u"result"_s && move != u"total"_s)
                continue;
            const bool result = et::node(u"panelRoot/page_result"_s).isVisible();
            const bool total = et::node(u"panelRoot/page_total"_s).isVisible();
            if (move == u"result"_s && (!result || total))
                wrong.append(file + u": the result page is not what shows"_s);
            if (move == u"total"_s && !total)
                wrong.append(file + u": the total page is not open"_s);
        }
        taken = now;
    };
    ASSERT_EQ(play(options, 200, look), 0) << transcript();
    look();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
    QStringList moves;
    for (const QString& file : taken)
        moves.append(file.section(u'-', 1).section(u'.', 0, 0));
    EXPECT_EQ(moves.count(u"draw"_s), lines(u"draw "_s).size());
    EXPECT_EQ(moves.count(u"result"_s), static_cast<int>(reports.size()));
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves.last(), u"total"_s);
    const qsizetype lastResult = moves.lastIndexOf(u"result"_s);
    EXPECT_EQ(lastResult, moves.size() - 2) << moves.join(u' ').toStdString();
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

// A recording with the first deal's joker changed: the deal is [tosses, hand, open pile, joker].
QString alteredDeal(const QString& path, const QString& name,
    const std::function<void(QJsonValueRef joker)>& change)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList records = QString::fromUtf8(file.readAll()).split(u'\n');
    bool changed = false;
    for (QString& record : records) {
        QJsonObject message = QJsonDocument::fromJson(record.toUtf8()).object();
        QJsonArray args = message.value(u"args"_s).toArray();
        if (changed || args.size() < 3 || args[1].toString() != u"start"_s)
            continue;
        QJsonArray deal = args[2].toArray();
        change(deal[3]);
        args[2] = deal;
        message[u"args"_s] = args;
        record = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
        changed = true;
    }
    if (!changed)
        return {};
    const QString out = QFileInfo(path).dir().filePath(name);
    QFile altered(out);
    if (!altered.open(QIODevice::WriteOnly))
        return {};
    altered.write(records.join(u'\n').toUtf8());
    return out;
}

// What a broken server could deal: the player stops with the reason, never aborts.
TEST_F(AutoplayTest, ADealTheRulesCannotReadEndsTheRunWithItsReason)
{
    TempDir files;
    paced = true;
    AppOptions recording;
    recording.record = files.file(u"game.jsonl"_s);
    launch(recording);
    ASSERT_EQ(play(game(u"points"_s)), 0) << transcript();

    const QString badJoker = alteredDeal(
        recording.record, u"joker.jsonl"_s, [](QJsonValueRef joker) { joker = 0x99; });
    ASSERT_FALSE(badJoker.isEmpty());
    AppOptions replaying;
    replaying.replay = badJoker;
    launch(replaying);
    EXPECT_EQ(play(game(u"points"_s), 60), 1) << transcript();
    EXPECT_THAT(complaints.join(u'\n').toStdString(), ::testing::HasSubstr("cannot go on"))
        << transcript();
}

// The sandbox stopped for a couple of seconds in the middle of a game and started again on the
// same port and database: the player confirms the boxes a person confirms (the lost connection,
// then the start-up's network box while the server is still away) and plays his games on.
TEST_F(AutoplayTest, AShortServerOutageIsSatOutAndPlayGoesOn)
{
    const auto port = static_cast<quint16>(QUrl(sandbox->origin()).port());
    AutoplayOptions options = game(u"points"_s, 2);
    options.enabled = true;
    player = std::make_unique<AutoPlayer>(
        *engine, options, [this](const QString& line) { printed.append(line); },
        [this](const QString& line) { complaints.append(line); },
        [this](int code) { exitCode = code; });
    ASSERT_TRUE(waitFor([this] { return !lines(u"draw "_s).isEmpty(); }, 60000)) << transcript();

    sandbox.reset();
    // Long enough for the reconnects to fail and the start-up to find nobody there.
    waitFor([this] { return !lines(u"loading: "_s).isEmpty(); }, 10000);
    waitFor([] { return false; }, 1500);
    SandboxSettings settings = playBackend();
    settings.port = port;
    sandbox = std::make_unique<Sandbox>(settings);
    ASSERT_EQ(sandbox->start(), port);

    ASSERT_TRUE(waitFor([this] { return player->ended(); }, 120000)) << transcript();
    EXPECT_EQ(exitCode, 0) << transcript();
    EXPECT_FALSE(lines(u"loading: "_s).isEmpty()) << "the start-up's box came and was answered";
    EXPECT_EQ(player->gamesPlayed(), 2) << transcript();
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
