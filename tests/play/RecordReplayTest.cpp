// A session of the world recorded against the sandbox's hub, then played back into a fresh
// world from the file alone: the same entities, hand and report come out and every send
// matches; an altered recording is reported as a difference.
#include "tests/play/PlayTest.h"
#include "world/HubLink.h"
#include "world/recording/HubRecorder.h"
#include "world/recording/HubRecording.h"
#include "world/recording/HubReplay.h"

#include <QFile>
#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr int points = 1;
constexpr int practiceForTwo = 32;
constexpr int frameLimit = 20000;

// What a player's world ends with.
struct Outcome {
    std::map<int, nlohmann::json> entities; // id -> replicated properties
    std::vector<int> hand;
    std::vector<std::vector<BattleResult>> reports;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(PlayClient& player)
{
    Outcome outcome;
    for (const auto& [id, entity] : player.world().entities())
        outcome.entities[id] = entity->props();
    if (player.world().avat)
        outcome.hand = player.world().avat->cards();
    for (const auto& deal : player.deals)
        outcome.reports.push_back(deal.report);
    return outcome;
}

class RecordReplayTest : public PlayTest {
protected:
    // The frame clock both sessions run on: one step of the players is one frame.
    FrameSource frames()
    {
        return [this] { return FrameStamp { frame, static_cast<double>(frame) / 60 }; };
    }
    WorldOptions worldOptions()
    {
        WorldOptions options;
        options.frameTime = [this] { return static_cast<double>(frame) / 60; };
        return options;
    }
    QString path() const { return dir.file(QStringLiteral("session.jsonl")); }

    // Frames as the engine runs them: the step, then (replaying) the recording's deliveries,
    // then the event loop until the next frame. Stops after the step that ends the deal.
    void playDeal(PlayClient& player, HubReplay* replay = nullptr)
    {
        for (int i = 0; i < frameLimit; ++i) {
            ++frame;
            player.step();
            if (!player.deals.empty() || (replay && replay->finished()))
                return;
            if (replay)
                replay->advance();
            spin(1);
        }
    }

    // Plays a 2-seat Points practice deal against a bot with the world's hub traffic recorded.
    void recordSession()
    {
        auto account = newPlayer("919822000010");
        ASSERT_TRUE(account);
        token = account->token();
        uid = account->uid();
        live = std::make_unique<PlayClient>(
            sandbox.get(), token, uid, PlayClient::Plays, worldOptions());
        QString error;
        recorder = HubRecorder::open(path(), frames(), error);
        ASSERT_TRUE(recorder) << error.toStdString();
        live->world().setLinkFactory(recorder->wrap(HubLink::make));
        seat(*live, points, practiceForTwo);
        live->autoPlay = true;
        playDeal(*live);
        ASSERT_EQ(live->deals.size(), 1u) << "the deal did not end";
        EXPECT_THAT(live->faults, IsEmpty());
        EXPECT_GT(live->moves, 0);
    }

    std::optional<HubRecording> readRecording()
    {
        QString error;
        auto recording = HubRecording::read(path(), error);
        EXPECT_TRUE(recording) << error.toStdString();
        return recording;
    }

    // A fresh player of the same account whose world talks to the recording only.
    std::unique_ptr<PlayClient> replayPlayer(HubReplay& replay)
    {
        frame = 0;
        auto player
            = std::make_unique<PlayClient>(nullptr, token, uid, PlayClient::Plays, worldOptions());
        player->world().setLinkFactory(replay.factory());
        return player;
    }

    // Serves the event loop until the sends of the last frame have been compared.
    void settle(HubReplay& replay)
    {
        for (int i = 0; i < 50 && !replay.finished(); ++i) {
            spin(1);
            replay.advance();
        }
    }

    quint64 frame = 0;
    std::string token;
    int uid = 0;
    std::unique_ptr<PlayClient> live;
    std::shared_ptr<HubRecorder> recorder;
};

std::size_t sendsIn(const HubRecording& recording)
{
    return static_cast<std::size_t>(
        std::count_if(recording.records.begin(), recording.records.end(),
            [](const auto& r) { return r["kind"] == "invoke" || r["kind"] == "start"; }));
}

TEST_F(RecordReplayTest, ReplayRebuildsTheSameTableAndMatchesEverySend)
{
    ASSERT_NO_FATAL_FAILURE(recordSession());
    const Outcome recorded = outcomeOf(*live);
    // Every line is on disk while the session is still open, and the token never is.
    auto recording = readRecording();
    ASSERT_TRUE(recording);
    recorder->close();
    EXPECT_FALSE(recording->truncated);
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_THAT(file.readAll().toStdString(), Not(HasSubstr(token)));
    for (const char* kind : { "start", "started", "invoke", "completion", "call" }) {
        EXPECT_TRUE(std::any_of(recording->records.begin(), recording->records.end(),
            [&](const auto& r) { return r["kind"] == kind; }))
            << "no " << kind << " record";
    }

    HubReplay replay(recording->records, frames());
    auto player = replayPlayer(replay);
    seat(*player, points, practiceForTwo);
    player->autoPlay = true;
    playDeal(*player, &replay);
    settle(replay);

    EXPECT_THAT(replay.differences(), IsEmpty());
    EXPECT_TRUE(replay.finished());
    EXPECT_EQ(static_cast<std::size_t>(replay.sendsMatched()), sendsIn(*recording));
    EXPECT_THAT(player->faults, IsEmpty());
    EXPECT_EQ(outcomeOf(*player), recorded);
    EXPECT_FALSE(recorded.hand.empty());
    EXPECT_EQ(recorded.reports.size(), 1u);
}

TEST_F(RecordReplayTest, AChangedDealtCardIsReportedAsADifference)
{
    ASSERT_NO_FATAL_FAILURE(recordSession());
    recorder->close();
    auto recording = readRecording();
    ASSERT_TRUE(recording);
    // The own avatar's "start" trigger: [id, "start", [toss, dealt, open pile, joker]].
    bool changed = false;
    for (auto& r : recording->records) {
        if (r["kind"] != "call" || r["method"] != "trigger" || r["args"][1] != "start")
            continue;
        auto& dealt = r["args"][2][1];
        if (!dealt.is_array() || dealt.empty())
            continue;
        std::vector<int> hand = dealt.get<std::vector<int>>();
        for (int card = 0x12; card < 0x3f; ++card) {
            if ((card & 15) >= 2 && (card & 15) <= 14
                && std::find(hand.begin(), hand.end(), card) == hand.end()) {
                dealt[0] = card;
                changed = true;
                break;
            }
        }
        break;
    }
    ASSERT_TRUE(changed) << "no dealt hand in the recording";

    HubReplay replay(recording->records, frames(), 60);
    QStringList announced;
    QObject::connect(&replay, &HubReplay::differenceFound,
        [&](const QString& report) { announced.push_back(report); });
    auto player = replayPlayer(replay);
    seat(*player, points, practiceForTwo);
    player->autoPlay = true;
    playDeal(*player, &replay);
    settle(replay);

    ASSERT_THAT(replay.differences(), Not(IsEmpty()));
    EXPECT_EQ(announced, replay.differences());
    const std::string first = replay.differences().front().toStdString();
    EXPECT_THAT(first, HasSubstr("the app sent {\"args\":"));
    EXPECT_THAT(first, HasSubstr("where the recording has {\"args\":"));
}

TEST_F(RecordReplayTest, ARecordingCutInsideALineReadsUpToItsLastWholeLine)
{
    ASSERT_NO_FATAL_FAILURE(recordSession());
    recorder->close();
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    QString error;
    const auto full = HubRecording::parse(whole, error);
    ASSERT_TRUE(full);
    // As a crash in the middle of writing the last line leaves it.
    const QByteArray cut = whole.left(whole.size() - 10);
    const auto read = HubRecording::parse(cut, error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_TRUE(read->truncated);
    ASSERT_EQ(read->records.size() + 1, full->records.size());
    EXPECT_TRUE(std::equal(read->records.begin(), read->records.end(), full->records.begin()));
}

} // namespace
