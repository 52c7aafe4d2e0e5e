// Tweens in frame time: sequences, easing, kill, complete, awaiting, destroyed elements.
#include "engine/Tween.h"

#include "engine/Flows.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;
using engine::testing::stepFrames;

namespace {

// Gives each test a loaded scene with the box at the origin and the live count at zero. The tests
// count time in frames of 1/60 s, so stepFrames(6) is 0.1 s and stepFrames(30) is half a second.
class TweenTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The count is static and outlives a single test, so a leftover value would upset the
        // checks on exact numbers.
        FrameCounter::live = 0;
        root = load(QStringLiteral("nodes"));
        box = root.child(QStringLiteral("panel/box"));
        box.setPosition(0, 0);
    }
    Node root;
    Node box;
};

// The unnamed FrameCounter is copied into the coroutine frame and lives as long as it, so
// FrameCounter::live shows whether a waiting flow has been freed. `resumed` is held by reference
// and must still exist when the tween ends.
Task<> awaitTween(Tween tween, bool& resumed, FrameCounter)
{
    co_await tween;
    resumed = true;
}

TEST_F(TweenTest, SequenceStepsFollowEachOtherInFrameTime)
{
    int called = 0;
    Tween tween = Sequence()
                      .append(Motion::move(box, { 120, 60 }, 0.2, Ease::Linear))
                      .appendInterval(0.1)
                      .appendCallback([&called] { ++called; })
                      .append(Motion::scaleX(box, -1, 0.2, Ease::Linear))
                      .join(Motion::fade(box, 0, 0.1, Ease::Linear))
                      .play();
    // 0.2 + 0.1 + 0.2: the callback takes no time, and the joined fade runs beside the turn
    // instead of adding its 0.1.
    EXPECT_DOUBLE_EQ(tween.duration(), 0.5);
    stepFrames(6); // 0.1 s: half way
    EXPECT_NEAR(box.position().x(), 60, 1e-6);
    EXPECT_NEAR(box.position().y(), 30, 1e-6);
    stepFrames(6); // 0.2 s: there
    EXPECT_EQ(box.position(), QPointF(120, 60));
    stepFrames(5);
    EXPECT_EQ(called, 0);
    stepFrames(1); // 0.3 s: the call, then the turn and the fade start together
    EXPECT_EQ(called, 1);
    stepFrames(6); // 0.4 s
    // Half of the way from 1 to -1 is 0, while the shorter fade has just reached its end.
    EXPECT_NEAR(box.scaleX(), 0, 1e-6);
    EXPECT_NEAR(box.opacity(), 0, 1e-6);
    EXPECT_TRUE(tween.isRunning());
    stepFrames(6);
    EXPECT_DOUBLE_EQ(box.scaleX(), -1);
    EXPECT_DOUBLE_EQ(box.scaleY(), 1);
    EXPECT_TRUE(tween.isCompleted());
    EXPECT_EQ(called, 1);
}

TEST_F(TweenTest, EasingsShapeTheWay)
{
    EXPECT_DOUBLE_EQ(applyEase(Ease::Linear, 0.5), 0.5);
    // 1 - (1 - 0.5)^2 = 0.75. The in-out curve gives 2 * 0.25^2 = 0.125 in its first half and
    // mirrors that to 0.875 in its second.
    EXPECT_DOUBLE_EQ(applyEase(Ease::OutQuad, 0.5), 0.75);
    EXPECT_DOUBLE_EQ(applyEase(Ease::InOutQuad, 0.25), 0.125);
    EXPECT_DOUBLE_EQ(applyEase(Ease::InOutQuad, 0.75), 0.875);
    for (Ease ease : { Ease::Linear, Ease::OutQuad, Ease::InOutQuad }) {
        EXPECT_DOUBLE_EQ(applyEase(ease, 0), 0);
        EXPECT_DOUBLE_EQ(applyEase(ease, 1), 1);
    }
    rotateTo(box, 90, 0.2); // out-quad by default
    stepFrames(6);
    // Half the time at out-quad is 0.75 of the way: 0.75 * 90 = 67.5.
    EXPECT_NEAR(box.rotation(), 67.5, 1e-6);
}

TEST_F(TweenTest, KillStopsInPlaceAndCompleteJumpsToTheEnd)
{
    Flows flows(QStringLiteral("scene"));
    bool resumedKilled = false;
    bool resumedCompleted = false;
    int completions = 0;

    Tween move = moveTo(box, { 100, 0 }, 1, Ease::Linear);
    move.onComplete([&completions] { ++completions; });
    flows.spawn(QStringLiteral("a"), awaitTween(move, resumedKilled, FrameCounter()));
    stepFrames(30);
    move.kill();
    // The awaiter is checked after a further frame, which also shows that the box stays at 50,
    // where 30 of 60 frames had brought it.
    stepFrames(1);
    EXPECT_NEAR(box.position().x(), 50, 1e-6);
    EXPECT_TRUE(move.isKilled());
    EXPECT_TRUE(resumedKilled); // a killed tween resumes its awaiters too
    EXPECT_EQ(completions, 0);

    int called = 0;
    Tween seq = Sequence()
                    .append(Motion::scale(box, 2, 1))
                    .appendCallback([&called] { ++called; })
                    .append(Motion::move(box, { -100, 0 }, 1))
                    .play();
    seq.onComplete([&completions] { ++completions; });
    flows.spawn(QStringLiteral("b"), awaitTween(seq, resumedCompleted, FrameCounter()));
    stepFrames(3);
    // Jumping to the end sets the final scale and position and runs the callback that was not yet
    // reached, before the call returns.
    seq.complete();
    EXPECT_DOUBLE_EQ(box.scale(), 2);
    EXPECT_EQ(box.position(), QPointF(-100, 0));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(resumedCompleted); // announced in the next frame's tween phase
    stepFrames(1);
    EXPECT_TRUE(resumedCompleted);
    // The one completion is the sequence's; the killed move added none.
    EXPECT_EQ(completions, 1);
    // Both coroutine frames are gone, after a kill as well as after a completion.
    EXPECT_EQ(FrameCounter::live, 0);
    EXPECT_EQ(engine->tweens().running(), 0u);
}

TEST_F(TweenTest, AwaitingResumesInTheFrameTheTweenEnds)
{
    Flows flows(QStringLiteral("scene"));
    bool resumed = false;
    flows.spawn(
        QStringLiteral("wait"), awaitTween(moveTo(box, { 0, 100 }, 0.5), resumed, FrameCounter()));
    // 0.5 s is 30 frames, so frame 29 is the last one in which the flow must still wait.
    stepFrames(29);
    EXPECT_FALSE(resumed);
    stepFrames(1);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(box.position(), QPointF(0, 100));
}

TEST_F(TweenTest, ANewMoveKillsTheOlderOneOnTheSameElement)
{
    int called = 0;
    Tween first = Sequence()
                      .append(Motion::move(box, { 100, 0 }, 0.5))
                      .appendCallback([&called] { ++called; })
                      .play();
    Tween scale = scaleTo(box, 2, 0.5);
    stepFrames(3);
    Tween second = moveTo(box, { 0, -100 }, 0.5);
    // The second move needs 30 frames and the scale has 27 left, so 40 frames finish both. The
    // killed sequence would have reached its callback in that time too.
    stepFrames(40);
    EXPECT_TRUE(first.isKilled());
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(scale.isCompleted()); // other channels are left alone
    EXPECT_TRUE(second.isCompleted());
    EXPECT_EQ(box.position(), QPointF(0, -100));
}

TEST_F(TweenTest, ATweenOnADestroyedElementEndsSilently)
{
    Flows flows(QStringLiteral("scene"));
    bool resumed = false;
    int completions = 0;
    Tween move = moveTo(box, { 100, 0 }, 1);
    move.onComplete([&completions] { ++completions; });
    flows.spawn(QStringLiteral("wait"), awaitTween(move, resumed, FrameCounter()));
    stepFrames(2);
    box.destroy();
    stepFrames(2);
    EXPECT_TRUE(move.isKilled());
    EXPECT_TRUE(resumed);
    EXPECT_EQ(completions, 0);

    // An empty node is treated like a destroyed one: the tween ends as killed after one frame.
    Tween onNothing = fadeTo(Node(), 0, 1);
    stepFrames(1);
    EXPECT_TRUE(onNothing.isKilled());
}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsAtTheNextOne)
{
    Tween move;
    const int id = engine->addFrameCallback([&move, this](double) {
        // A default Tween is neither running nor completed, so the first call makes the move and
        // later calls leave it alone.
        if (!move.isRunning() && !move.isCompleted())
            move = moveTo(box, { 60, 0 }, 0.1, Ease::Linear);
    });
    stepFrames(1); // made at the end of this frame
    EXPECT_EQ(box.position(), QPointF(0, 0));
    stepFrames(3);
    // Three of its six frames have passed, so it is half way to 60; counting the frame that made
    // it would give 40.
    EXPECT_NEAR(box.position().x(), 30, 1e-6);
    // The callback refers to the local `move`, so it must be gone before the test returns.
    engine->removeFrameCallback(id);
}

TEST_F(TweenTest, EngineShutdownFreesFlowsWaitingOnTweens)
{
    Flows service(QStringLiteral("service"));
    bool resumed = false;
    service.spawn(
        QStringLiteral("wait"), awaitTween(moveTo(box, { 0, 100 }, 10), resumed, FrameCounter()));
    EXPECT_EQ(FrameCounter::live, 1);
    // `service` still exists here, so it is the engine's end that frees the waiting frame. The
    // frame is destroyed without being resumed.
    engine.reset();
    EXPECT_EQ(FrameCounter::live, 0);
    EXPECT_FALSE(resumed);
}

} // namespace
