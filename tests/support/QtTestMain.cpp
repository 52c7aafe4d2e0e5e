// Test entry point for everything that needs Qt: one offscreen QGuiApplication for the whole run.
#include "core/util/EventDispatcher.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    useQtEventDispatcher(); // the app's event loop
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // What the last test left queued still runs, as it would in an event loop that went on:
    // waiters resumed by a queued call finish and release their frames, objects handed to
    // deleteLater() go. Each round may queue a little more.
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return result;
}
