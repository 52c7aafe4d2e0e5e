// The world against a replayed recording: the recorded server side reaches it at the recorded
// frames through the same seam a hub connection uses; sends the recording lacks fail.
#include "tests/world/WorldFixture.h"
#include "world/recording/HubReplay.h"

namespace {

using ::testing::HasSubstr;

// Completes a record given by its kind and payload: t follows from the frame at 60 a second, so
// frame 3 gets 0.05, and link 1 puts all records on one connection. The record is taken by value,
// so a braced list can be passed directly.
nlohmann::json at(quint64 frame, nlohmann::json record)
{
    record["frame"] = frame;
    record["t"] = static_cast<double>(frame) / 60;
    record["link"] = 1;
    return record;
}

class ReplayWorldTest : public WorldFixture {
protected:
    // Call this before world->connect, because the link factory set here puts the replay in the
    // place of a real connection. The frame callback reads the player member each time it runs, so
    // it must stay set while frames are stepped.
    void replay(std::vector<nlohmann::json> records)
    {
        player = std::make_unique<HubReplay>(std::move(records), engineFrame);
        world->setLinkFactory(player->factory());
        // As the app runs it: after each frame's update.
        engine->addFrameCallback([this](double) { player->advance(); });
    }
    // Runs a fixed number of event loop passes instead of waiting for a condition. Work that
    // queues more work gets through, and a test can still assert that something has not happened
    // yet.
    void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<HubReplay> player;
};

TEST_F(ReplayWorldTest, RecordedCallsAndEventsReachTheWorldAtTheirFrames)
{
    // The recorded host and token differ from what the app uses below, yet differences() must stay
    // empty: neither the host in url nor the access token is compared literally.
    replay({ at(0, { { "kind", "start" }, { "url", "http://elsewhere:1/pvp/battle" } }),
        at(0, { { "kind", "started" } }),
        at(0,
            { { "kind", "invoke" }, { "call", 1 }, { "method", "login" },
                { "args", { "(access token)" } } }),
        at(1, { { "kind", "completion" }, { "call", 1 }, { "result", 0 } }),
        at(4, { { "kind", "call" }, { "method", "kick" }, { "args", { 3 } } }),
        at(6, { { "kind", "closed" }, { "error", "" } }) });

    const auto opened = watch(world->connect("http://127.0.0.1:9/pvp/battle"));
    settle();
    ASSERT_TRUE(opened->finished && *opened->value);
    const auto signedIn = watch(world->login("token-1"));
    settle();
    EXPECT_FALSE(signedIn->finished) << "answered before its frame";
    frame();
    settle();
    ASSERT_TRUE(signedIn->finished);
    EXPECT_EQ(*signedIn->value, 0);
    EXPECT_EQ(world->getLoginState(), 2);

    // The fixture applies the world's queue after the engine's step, so a call delivered at
    // the end of a frame's step is applied in that frame.
    std::map<std::string, int> seenIn;
    for (int f = 2; f <= 7; ++f) {
        frame();
        settle();
        // emplace leaves an existing key alone, so an entry still in events in later frames keeps
        // the first frame it was seen in: the kick stays at 4.
        for (const auto& entry : events)
            seenIn.emplace(entry, f);
    }
    EXPECT_EQ(seenIn,
        (std::map<std::string, int> { { "world_kick 3", 4 }, { "world_disconnected", 6 } }));
    EXPECT_FALSE(world->connected());
    EXPECT_TRUE(player->finished());
    EXPECT_TRUE(player->differences().empty()) << player->differences().join(u'\n').toStdString();
    // The start counts as a send just as the login invoke does, which makes two.
    EXPECT_EQ(player->sendsMatched(), 2);
}

TEST_F(ReplayWorldTest, ASendTheRecordingLacksFailsAndIsReported)
{
    replay({ at(0, { { "kind", "start" }, { "url", "http://127.0.0.1:9/pvp/battle" } }),
        at(0, { { "kind", "started" } }) });
    const auto opened = watch(world->connect("http://127.0.0.1:9/pvp/battle"));
    settle();
    ASSERT_TRUE(opened->finished && *opened->value);

    const auto ready = watch(world->trigger_ready("ready"));
    settle();
    ASSERT_TRUE(ready->finished);
    // A send without a match completes with -1 instead of staying open, so its caller is not left
    // waiting.
    EXPECT_EQ(*ready->value, -1);
    ASSERT_EQ(player->differences().size(), 1);
    EXPECT_THAT(player->differences().front().toStdString(),
        HasSubstr("the app sent {\"args\":[],\"kind\":\"invoke\",\"method\":\"ready\"}"));
    EXPECT_THAT(
        player->differences().front().toStdString(), HasSubstr("after the end of the recording"));
}

// The app's "ready" in frame `sent`; the recording has it in frame 2, answered in frame 3 and
// followed by a kick in frame 5: the answer and the kick keep their distance from the send.
class ReplayTimingTest : public ReplayWorldTest, public ::testing::WithParamInterface<int> { };

TEST_P(ReplayTimingTest, WhatFollowsASendKeepsItsDistanceFromIt)
{
    // The recorded gaps are 3 - 2 = 1 frame to the answer and 5 - 2 = 3 frames to the kick; the
    // checks at the end expect the same gaps counted from the app's own send.
    replay({ at(0, { { "kind", "start" }, { "url", "http://127.0.0.1:9/pvp/battle" } }),
        at(0, { { "kind", "started" } }),
        at(2,
            { { "kind", "invoke" }, { "call", 1 }, { "method", "ready" },
                { "args", nlohmann::json::array() } }),
        at(3, { { "kind", "completion" }, { "call", 1 }, { "result", 0 } }),
        at(5, { { "kind", "call" }, { "method", "kick" }, { "args", { 2 } } }) });
    const auto opened = watch(world->connect("http://127.0.0.1:9/pvp/battle"));
    settle();
    ASSERT_TRUE(opened->finished && *opened->value);

    const int sent = GetParam();
    std::shared_ptr<Watched<int>> ready;
    int answeredIn = -1;
    int kickedIn = -1;
    // Frame 0 is the state after the connect, so nothing is stepped for it. The loop runs three
    // frames past the expected kick at sent + 3, so a late kick shows up as a wrong number.
    for (int f = 0; f <= sent + 6; ++f) {
        if (f > 0)
            frame();
        if (f == sent)
            ready = watch(world->trigger_ready("ready"));
        settle();
        if (ready && ready->finished && answeredIn < 0)
            answeredIn = f;
        if (!events.empty() && kickedIn < 0)
            kickedIn = f;
    }
    EXPECT_EQ(answeredIn, sent + 1);
    EXPECT_EQ(kickedIn, sent + 3);
    EXPECT_TRUE(player->differences().empty());
}

// Earlier than the recorded frame 2, exactly in it, and later: sent in frame 9, the answer is due
// in 10 and the kick in 12.
INSTANTIATE_TEST_SUITE_P(SendFrames, ReplayTimingTest, ::testing::Values(0, 2, 9));

TEST_F(ReplayWorldTest, ASendTheAppNeverMakesIsReportedAndPassedOver)
{
    // Built here instead of through replay() because of the last argument, 5: how many frames a
    // recorded send may be overdue before it is reported. Recorded in frame 1, it is still awaited
    // in frame 1 + 5 = 6 and reported in frame 7.
    player = std::make_unique<HubReplay>(
        std::vector<nlohmann::json> {
            at(0, { { "kind", "start" }, { "url", "http://127.0.0.1:9/pvp/battle" } }),
            at(0, { { "kind", "started" } }),
            at(1,
                { { "kind", "invoke" }, { "call", 1 }, { "method", "drop" },
                    { "args", nlohmann::json::array() } }),
            at(2, { { "kind", "completion" }, { "call", 1 }, { "result", 0 } }),
            at(3, { { "kind", "call" }, { "method", "kick" }, { "args", { 2 } } }) },
        engineFrame, 5);
    world->setLinkFactory(player->factory());
    engine->addFrameCallback([this](double) { player->advance(); });
    const auto opened = watch(world->connect("http://127.0.0.1:9/pvp/battle"));
    settle();
    ASSERT_TRUE(opened->finished && *opened->value);

    for (int f = 1; f <= 6; ++f) {
        frame();
        settle();
    }
    EXPECT_TRUE(player->differences().empty()) << "reported before its time";
    // The kick recorded for frame 3 waits behind the unmade send, though its frame has passed.
    EXPECT_TRUE(events.empty());
    frame();
    settle();
    ASSERT_EQ(player->differences().size(), 1);
    EXPECT_THAT(player->differences().front().toStdString(),
        HasSubstr("the recording has the app send {\"args\":[],\"call\":1,\"kind\":\"invoke\","
                  "\"method\":\"drop\"} in frame 1; it had not by frame 7"));
    // Passing over the send releases what stood behind it within the same frame: the completion
    // has no caller to reach, and the kick arrives.
    EXPECT_THAT(events, ::testing::ElementsAre("world_kick 2"));
    EXPECT_TRUE(player->finished());
}

// A recording of any length: the replay takes each record when it comes due, so it holds one
// record ahead of the app, and it holds back the server's calls while the world has its fill.
TEST_F(ReplayWorldTest, RecordsAreTakenAsTheyComeDueAndWaitForTheWorldToKeepUp)
{
    int taken = 0;
    const int calls = 1000000;
    // The source counts how many records were pulled, which is what the test bounds. An empty
    // optional marks the end of the recording; with 2 + 1000000 records it should stay out of
    // reach.
    HubReplay::RecordSource source = [&taken](QString&) -> std::optional<nlohmann::json> {
        const int n = taken++;
        if (n == 0)
            return at(0, { { "kind", "start" }, { "url", "http://127.0.0.1:9/pvp/battle" } });
        if (n == 1)
            return at(0, { { "kind", "started" } });
        if (n - 2 >= calls)
            return std::nullopt;
        // A call in every frame, all due at once for an app that lags.
        return at(0, { { "kind", "call" }, { "method", "notify" }, { "args", { 1, { 2 } } } });
    };
    player = std::make_unique<HubReplay>(std::move(source), engineFrame);
    const std::size_t limit = 50;
    player->setBacklog([this] { return world->pendingMessages(); }, limit);
    world->setLinkFactory(player->factory());
    engine->addFrameCallback([this](double) { player->advance(); });
    const auto opened = watch(world->connect("http://127.0.0.1:9/pvp/battle"));
    settle();
    ASSERT_TRUE(opened->finished && *opened->value);

    // The bound on taken after the loop is 2 opening records + 50 queued + 20 applied + 2 to spare
    // = 74 pulled.
    for (int f = 1; f <= 20; ++f) {
        frame();
        settle();
        EXPECT_LE(world->pendingMessages(), limit);
    }
    // The world applies one message a frame: the replay has taken what it let in, and one more.
    EXPECT_LE(taken, 2 + static_cast<int>(limit) + 20 + 2);
    EXPECT_FALSE(player->finished());
    EXPECT_FALSE(player->gaveUp());
}

TEST_F(ReplayWorldTest, AnAppThatStopsTakingMessagesEndsTheReplay)
{
    std::vector<nlohmann::json> records {
        at(0, { { "kind", "start" }, { "url", "http://127.0.0.1:9/pvp/battle" } }),
        at(0, { { "kind", "started" } })
    };
    for (int i = 0; i < 10; ++i)
        records.push_back(at(1, { { "kind", "call" }, { "method", "notify" }, { "args", { 1 } } }));
    player = std::make_unique<HubReplay>(std::move(records), engineFrame);
    // A world that never applies what it got: its queue stays full.
    player->setBacklog([] { return std::size_t(5); }, 5);
    // The calls are due in frame 1 and none gets in, because the reported queue length equals the
    // limit. In frame 30 they are 29 frames late, under the 30 allowed; the three further frames
    // carry the lag past it.
    player->setBehindFrames(30);
    world->setLinkFactory(player->factory());
    engine->addFrameCallback([this](double) { player->advance(); });
    const auto opened = watch(world->connect("http://127.0.0.1:9/pvp/battle"));
    settle();
    ASSERT_TRUE(opened->finished && *opened->value);
    for (int f = 1; f <= 30 && !player->gaveUp(); ++f) {
        frame();
        settle();
    }
    EXPECT_FALSE(player->gaveUp()) << "gave up before its time";
    for (int f = 0; f < 3; ++f) {
        frame();
        settle();
    }
    EXPECT_TRUE(player->gaveUp());
    // Giving up counts as finished although the ten calls were not delivered, and it is reported
    // as one difference, not one per call.
    EXPECT_TRUE(player->finished());
    ASSERT_EQ(player->differenceCount(), 1);
    EXPECT_THAT(player->differences().front().toStdString(),
        HasSubstr("the app fell behind the recording for good"));
}

TEST_F(ReplayWorldTest, AnAppWhoseSendsLagMoreAndMoreEndsTheReplay)
{
    // A recording of many sends, all in frame 0: each send the app makes later matches the next
    // one and moves the recording along, but never lets it finish.
    int taken = 0;
    HubReplay::RecordSource source = [&taken](QString&) -> std::optional<nlohmann::json> {
        const int n = taken++;
        if (n == 0)
            return at(0, { { "kind", "start" }, { "url", "http://127.0.0.1:9/pvp/battle" } });
        if (n == 1)
            return at(0, { { "kind", "started" } });
        return at(0,
            { { "kind", "invoke" }, { "call", n }, { "method", "heartbeat" },
                { "args", nlohmann::json::array() } });
    };
    // The wait for an overdue send is set to 3600 frames so that it cannot run out within the 200
    // frames here; the limit of 100 frames behind has to end the replay.
    player = std::make_unique<HubReplay>(std::move(source), engineFrame, 3600);
    player->setBehindFrames(100);
    world->setLinkFactory(player->factory());
    engine->addFrameCallback([this](double) { player->advance(); });
    const auto opened = watch(world->connect("http://127.0.0.1:9/pvp/battle"));
    settle();
    ASSERT_TRUE(opened->finished && *opened->value);
    for (int f = 1; f <= 200 && !player->gaveUp(); ++f) {
        frame();
        // One send in ten frames: the one made in frame 110 would stand against a record of frame
        // 0, a lag of 110.
        if (f % 10 == 0)
            watch(world->trigger_heartBeat("heartbeat"));
        settle();
    }
    EXPECT_TRUE(player->gaveUp());
    EXPECT_TRUE(player->finished());
}

TEST_F(ReplayWorldTest, ARecordThatCannotBeReadStopsTheReplayWithItsReason)
{
    int taken = 0;
    // An empty optional means the end unless error was filled as well, as the second pull does
    // here. The replay must hand that text on unchanged.
    HubReplay::RecordSource source = [&taken](QString& error) -> std::optional<nlohmann::json> {
        if (taken++ == 0)
            return at(0, { { "kind", "start" }, { "url", "http://127.0.0.1:9/pvp/battle" } });
        error = QStringLiteral("line 3 is not a record: \"url\" is not a text");
        return std::nullopt;
    };
    player = std::make_unique<HubReplay>(std::move(source), engineFrame);
    world->setLinkFactory(player->factory());
    engine->addFrameCallback([this](double) { player->advance(); });
    (void)watch(world->connect("http://127.0.0.1:9/pvp/battle"));
    settle();
    frame();
    settle();
    EXPECT_EQ(player->unreadable().toStdString(), "line 3 is not a record: \"url\" is not a text");
}

} // namespace
