/*
 * Two polling loops that alternate serving events with testing a condition until real time runs
 * out; the second also steps engine frames.
 */
#include "tests/support/WaitUntil.h"

#include "engine/testing/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <algorithm>

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents,
            static_cast<int>(std::min<qint64>(deadline.remainingTime(), 20)));
    }
    return true;
}

bool waitUntilFrames(const std::function<bool()>& condition, int timeoutMs, const FrameSteps& steps)
{
    QElapsedTimer clock;
    clock.start();
    qint64 frames = 0;
    while (clock.elapsed() < timeoutMs) {
        if (steps.serve)
            steps.serve();
        else
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (condition())
            return true;
        // At 60 frames a second, the fourth frame waits until 50 ms have elapsed.
        if (!steps.realTime || frames * steps.frameDt * 1000 <= clock.elapsed()) {
            engine::testing::stepFrames(1, steps.frameDt);
            ++frames;
        }
    }
    // One last look, since the final step may have met the condition; a zero timeout gets only
    // this one.
    return condition();
}
