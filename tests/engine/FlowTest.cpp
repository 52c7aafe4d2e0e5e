// engine::Task, engine::Flows and engine::delay: values, errors, cancellation, frames freed.
#include "engine/Delay.h"
#include "engine/Flows.h"
#include "engine/Task.h"
#include "tests/engine/EngineFixture.h"

#include <QTimer>
#include <QtCore/qtestsupport_core.h>
#include <chrono>
#include <optional>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>
#include <stdexcept>

using namespace engine;
using namespace std::chrono_literals;
using engine::testing::stepFrames;

namespace {

// The live count is static and shared by all the tests, so it is zeroed here: a frame left over
// from one test must not upset the counts of the next.
class FlowTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        FrameCounter::live = 0;
    }
};

// Never suspends, so an awaiting flow gets the value without waiting for a frame.
Task<int> answer(int value)
{
    co_return value * 2;
}

// The counter has no name because only its lifetime matters: the coroutine frame keeps its own
// copy until it is freed.
Task<int> delayedAnswer(FrameCounter, double seconds, int value)
{
    co_await delay(seconds);
    co_return value;
}

Task<> thrower(FrameCounter)
{
    co_await delay(0.1);
    throw std::runtime_error("boom");
}

// Has no handler, so the error from thrower() passes through this frame to whoever awaits it, and
// both frames must be freed on the way.
Task<> middle(FrameCounter counter)
{
    co_await thrower(counter);
}

// Waits on a Qt timer, that is in real time: stepping frames does not bring it closer, the event
// loop has to run.
QCoro::Task<int> laterFromQt(int value)
{
    co_await QCoro::sleepFor(5ms);
    co_return value;
}

// Coroutine lambdas take what they use as parameters: captures live in the closure, which is
// gone by the time a suspended flow resumes.

Task<> markDone(bool& done)
{
    done = true;
    co_return;
}

TEST_F(FlowTest, ValuesAndVoidFlowThroughNestedTasks)
{
    Flows flows(QStringLiteral("owner"));
    std::optional<int> got;
    bool voidDone = false;
    flows.spawn(QStringLiteral("sync"), [](std::optional<int>& got, bool& voidDone) -> Task<> {
        got = co_await answer(21);
        co_await markDone(voidDone);
    }(got, voidDone));
    // Nothing suspended, so the whole flow ran inside spawn.
    EXPECT_EQ(got, 42);
    EXPECT_TRUE(voidDone);

    std::optional<int> later;
    flows.spawn(QStringLiteral("delayed"), [](std::optional<int>& later) -> Task<> {
        later = co_await delayedAnswer(FrameCounter(), 0.5, 7);
    }(later));
    // 29 frames of 1/60 s make 0.483 s, just short of the delay.
    stepFrames(29);
    EXPECT_FALSE(later);
    stepFrames(1); // frame time reaches 0.5
    EXPECT_EQ(later, 7);
    EXPECT_EQ(FrameCounter::live, 0);
}

TEST_F(FlowTest, ExceptionsReachTheAwaiterAndEscapedOnesAreLogged)
{
    Flows flows(QStringLiteral("hall"));
    QString caught;
    flows.spawn(QStringLiteral("catching"), [](QString& caught) -> Task<> {
        try {
            co_await middle(FrameCounter());
        } catch (const std::runtime_error& e) {
            caught = QString::fromUtf8(e.what());
        }
    }(caught));
    // Nothing awaits this one, so the error ends at the owner, which logs it with the names of the
    // flow and of the owner.
    flows.spawn(QStringLiteral("loadProfile"), middle(FrameCounter()));
    // Seven frames are 0.117 s, past the 0.1 s after which thrower() throws.
    stepFrames(7);
    EXPECT_EQ(caught, QStringLiteral("boom"));
    EXPECT_TRUE(logged(QStringLiteral("flow loadProfile of hall failed: boom")));
    EXPECT_EQ(FrameCounter::live, 0);
}

Task<> appendAfter(QStringList& order, QString name, double seconds)
{
    co_await delay(seconds);
    order << name;
}

// Has no exit of its own; it runs until its owner ends.
Task<> countZeroDelays(int& rounds)
{
    for (;;) {
        co_await delay(0);
        ++rounds;
    }
}

TEST_F(FlowTest, DelaysCountFrameTimeAndResumeInDueOrder)
{
    Flows flows(QStringLiteral("owner"));
    QStringList order;
    flows.spawn(QStringLiteral("a"), appendAfter(order, QStringLiteral("late"), 0.05));
    flows.spawn(QStringLiteral("b"), appendAfter(order, QStringLiteral("early"), 0.02));
    flows.spawn(QStringLiteral("c"), appendAfter(order, QStringLiteral("zero"), 0));
    EXPECT_TRUE(order.isEmpty()); // even a zero delay waits for the next frame
    stepFrames(1, 0.1); // one long frame: all due, resumed in due order
    EXPECT_EQ(order,
        QStringList({ QStringLiteral("zero"), QStringLiteral("early"), QStringLiteral("late") }));

    // A zero delay taken during a frame resumes at the next one, not in a loop.
    int rounds = 0;
    flows.spawn(QStringLiteral("loop"), countZeroDelays(rounds));
    // spawn runs the loop up to its first delay, then each frame resumes it once: three frames,
    // three rounds.
    stepFrames(3);
    EXPECT_EQ(rounds, 3);
}

Task<> setAfter(bool& flag, double seconds, FrameCounter)
{
    co_await delay(seconds);
    flag = true;
}

TEST_F(FlowTest, EndedOwnerCancelsAPendingDelayAtTheNextFrame)
{
    bool resumed = false;
    {
        // The inner scope ends the owner while the delay still has almost 30 s to go.
        Flows flows(QStringLiteral("scene"));
        flows.spawn(QStringLiteral("wait"), setAfter(resumed, 30, FrameCounter()));
        stepFrames(2);
        EXPECT_EQ(FrameCounter::live, 1);
    }
    // Ending the owner only marks the flow as cancelled; the frame is freed when the clock next
    // steps.
    stepFrames(1);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(FrameCounter::live, 0);
    EXPECT_EQ(engine->clock().pendingDelays(), 0u);
    // Cancellation is a normal end and must not be reported like an escaped error.
    EXPECT_FALSE(logged(QStringLiteral("failed")));
}

Task<> awaitChild(bool& resumed, FrameCounter)
{
    // The child is awaited and never spawned by name, so it can only learn of the cancellation
    // through its parent.
    co_await delayedAnswer(FrameCounter(), 10, 1);
    resumed = true;
}

TEST_F(FlowTest, ChildInheritsTheOwnerAndCancellationUnwindsTheWholeStack)
{
    bool parentResumed = false;
    // Held by pointer so that the test can end the owner at a chosen moment.
    auto flows = std::make_unique<Flows>(QStringLiteral("scene"));
    flows->spawn(QStringLiteral("nested"), awaitChild(parentResumed, FrameCounter()));
    stepFrames(1);
    // The parent's own copy, the temporary of its co_await expression and the child's copy.
    EXPECT_EQ(FrameCounter::live, 3);
    flows.reset();
    stepFrames(1);
    EXPECT_FALSE(parentResumed);
    EXPECT_EQ(FrameCounter::live, 0);
}

Task<> awaitQt(bool& resumed, FrameCounter)
{
    const int value = co_await laterFromQt(5);
    resumed = value == 5;
}

TEST_F(FlowTest, QCoroTaskFinishingAfterTheOwnerEndedDoesNotResumeUserCode)
{
    bool resumed = false;
    auto flows = std::make_unique<Flows>(QStringLiteral("wallet"));
    flows->spawn(QStringLiteral("request"), awaitQt(resumed, FrameCounter()));
    // The event loop has not run since the spawn, so the 5 ms sleep is still pending when the
    // owner ends.
    flows.reset();
    // Lets the sleep finish. The count falling to 0 shows that the flow was unwound, and `resumed`
    // that the code after its co_await was skipped.
    EXPECT_TRUE(QTest::qWaitFor([] { return FrameCounter::live == 0; }, 5000));
    EXPECT_FALSE(resumed);

    // With the owner alive the same flow gets its value.
    Flows alive(QStringLiteral("wallet"));
    alive.spawn(QStringLiteral("request"), awaitQt(resumed, FrameCounter()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return resumed; }, 5000));
}

QCoro::Task<> qcoroWaiting(bool& done)
{
    co_await delay(0.1);
    done = true;
}

TEST_F(FlowTest, QCoroTaskCanWaitInFrameTime)
{
    bool done = false;
    // A QCoro task starts when called, so it is already waiting in the delay here, without any
    // Flows as its owner.
    auto task = qcoroWaiting(done);
    // Five frames are 0.083 s; the sixth reaches 0.1 s.
    stepFrames(5);
    EXPECT_FALSE(done);
    stepFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(FlowTest, DestroyingTheEngineFreesEveryWaitingFrame)
{
    // The owner outlives the engine here, so the frame has to be freed by the engine's end and not
    // by the owner's.
    Flows service(QStringLiteral("service"));
    bool resumed = false;
    service.spawn(QStringLiteral("long"), setAfter(resumed, 100, FrameCounter()));
    EXPECT_EQ(FrameCounter::live, 1);
    engine.reset();
    EXPECT_EQ(FrameCounter::live, 0);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(logged(QStringLiteral("failed")));
}

} // namespace
