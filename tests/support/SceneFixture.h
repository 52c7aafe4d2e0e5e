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
// ("MessageUI"). Each scene's fixture builds the backend and the engine in its SetUp.
class SceneFixture : public ::testing::Test {
protected:
    // Settings for a fresh backend on 127.0.0.1: port 0 and a new database in `backendDir`.
    SandboxSettings backendSettings() const;

    // Processes events and steps frames until `done` holds; false after 10 s of real time.
    bool waitFor(const std::function<bool()>& done);
    // Runs a few frames and the events that arrived meanwhile.
    void settle();

    // Texts of the visible boxes of `kind` ("MessageBox" or "QuestionBox"), oldest first.
    QStringList messages(const QString& kind = QStringLiteral("MessageBox")) const;
    QStringList toasts() const;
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

    // Lets the events that arrive between two frames of waitFor in.
    virtual void waitForEvents();

    // The frame time of every frame the fixture steps.
    double frameDt = 1.0 / 60;

    TempDir dataDir;
    TempDir backendDir;
    std::unique_ptr<Sandbox> sandbox;
    std::unique_ptr<engine::Engine> engine;
};
