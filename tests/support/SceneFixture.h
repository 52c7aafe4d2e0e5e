#pragma once

#include "engine/Engine.h"
#include "sandbox/Sandbox.h"
#include "tests/support/TempDir.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gmock/gmock.h>
#include <memory>
#include <ostream>
#include <vector>

// One analytics event reported to the host.
struct AnalyticsEvent {
    QString kind; // "google" or "facebook"
    QString name;
    QString data;
    bool operator==(const AnalyticsEvent&) const = default;
};
void PrintTo(const AnalyticsEvent& event, std::ostream* out);
void PrintTo(const QString& text, std::ostream* out);

// The shared base of the tests of a real scene offscreen: the engine, the local backend and
// their temporary folders, frame stepping, and the boxes of the scene's message layer
// ("MessageUI"). Each scene's fixture builds the backend and the engine in its SetUp; the
// fixture's TearDown ends the engine, the registry and the backend.
class SceneFixture : public ::testing::Test {
protected:
    // Ends the engine, the registry and the backend, in that order, and forgets the sign-in.
    void TearDown() override;

    // Settings for a fresh backend on 127.0.0.1: port 0 and a new database in `backendDir`.
    SandboxSettings backendSettings() const;
    // Starts the backend with `settings` and points the REST client at it; false when it did
    // not start.
    bool startBackend(const SandboxSettings& settings);

    // Processes events and steps frames until `done` holds; false after `ms` of real time
    // (generous: only a failing wait uses it all, and the suite runs many backends at once).
    bool waitFor(const std::function<bool()>& done, int ms = 20000);
    // Runs a few frames and the events that arrived meanwhile.
    void settle();

    // Texts of the visible boxes of `kind` ("MessageBox" or "QuestionBox"), oldest first.
    QStringList messages(const QString& kind = QStringLiteral("MessageBox")) const;
    QStringList toasts() const;
    bool questionOpen() const;
    // Taps "yes" or "no" on the newest open question box and steps a frame.
    void answerQuestion(bool yes);
    // Waits for a message box and confirms every open one; returns the newest text.
    QString nextMessage();
    // Taps the confirm button of every visible message box, newest first, and steps a frame.
    virtual void confirmMessages();

    // Replaces the field's text by typing `text` into it.
    void type(const QString& path, const QString& value);
    engine::Node node(const QString& path) const;
    static QString text(const QString& key);
    // The analytics events the host recorded in `dataDir`, oldest first.
    std::vector<AnalyticsEvent> analytics() const;

    // Lets the events that arrive between two frames of waitFor in (at most 20 ms of them).
    virtual void waitForEvents();

    // The frame time of every frame the fixture steps.
    double frameDt = 1.0 / 60;

    TempDir dataDir;
    TempDir backendDir;
    std::unique_ptr<Sandbox> sandbox;
    std::unique_ptr<engine::Engine> engine;
};
