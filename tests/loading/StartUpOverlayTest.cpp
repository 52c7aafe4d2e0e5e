/*
 * Drives the waiting overlay of the Loading scene by hand, with no start-up driver. The fixture
 * loads the scene offscreen and hands Loading two callbacks that read its pending and connecting
 * members, so a test sets these, advances time and reads which nodes are visible.
 */
#include "engine/Engine.h"
#include "engine/testing/Testing.h"
#include "loading/Loading.h"
#include "registry/Constants.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class LoadingOverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Constants::init({ .dataDir = dir.path(), .host = {} });
        engine::EngineOptions options;
        options.showWindow = false;
        engine = std::make_unique<engine::Engine>(options);
        engine->loadScene(QStringLiteral("Loading")); // its elements only, no start-up driver
        engine->step(1.0 / 60);
        node = engine->sceneRoot().child(QStringLiteral("loading"));
        Loading::Sources sources;
        sources.worldRequests = [this] { return pending; };
        sources.worldConnecting = [this] { return connecting; };
        loading = std::make_unique<Loading>(node, Constants::EventBus(), sources);
    }
    void TearDown() override
    {
        // Loading was given a node of the engine's scene and the event bus, so it goes before
        // both.
        loading.reset();
        engine.reset();
        Constants::shutdown();
    }

    void advance(double seconds)
    {
        // For 2.9 seconds this makes 29 steps of 0.1; the 1e-9 margin keeps rounding in the sum
        // from adding one more.
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            loading->update(0.1);
    }

    bool shown() const
    {
        for (const char* name : { "block", "back", "animal" })
            if (!node.child(QString::fromLatin1(name)).isVisible())
                return false;
        return true;
    }

    TempDir dir;
    std::unique_ptr<engine::Engine> engine;
    engine::Node node;
    std::unique_ptr<Loading> loading;
    int pending = 0;
    bool connecting = false;
};

TEST_F(LoadingOverlayTest, ShowsOnlyAfterThreeSecondsOfAnOutstandingRequest)
{
    pending = 1;
    advance(2.9);
    EXPECT_FALSE(shown());
    // The total is now 3.1 seconds, just past the limit of three.
    advance(0.2);
    EXPECT_TRUE(shown());

    pending = 0;
    advance(0.1);
    EXPECT_FALSE(shown());
    EXPECT_EQ(loading->socketTimer, 0.0f);
}

TEST_F(LoadingOverlayTest, ShowsAtOnceWhileReconnectingAndHidesOnDisconnect)
{
    connecting = true;
    advance(0.1);
    EXPECT_TRUE(shown());

    // connecting is still true and no update follows, so the event alone must hide the overlay.
    Constants::EventBus().Post(QStringLiteral("world_disconnected"));
    EXPECT_FALSE(shown());
}

} // namespace
