#pragma once

#include "engine/Engine.h"
#include "sandbox/Sandbox.h"
#include "tests/support/TempDir.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gmock/gmock.h>
#include <memory>

// One analytics event reported to the host.
struct AnalyticsEvent {
    QString kind; // "google" or "facebook"
    QString name;
    QString data;
    bool operator==(const AnalyticsEvent&) const = default;
};
void PrintTo(const AnalyticsEvent& event, std::ostream* out);
void PrintTo(const QString& text, std::ostream* out);

// The sign-in scene as the app builds it: a fresh registry on a temporary data folder, the
// local backend on 127.0.0.1 (port 0, fresh database, PIN code 123456) as the REST server, a
// geolocation in an allowed Indian state, and the real "login" scene loaded offscreen.
class LoginFixture : public ::testing::Test {
protected:
    static constexpr const char* pin = "123456";

    void SetUp() override;
    void TearDown() override;

    // Loads "login" through the engine with the app's scene set-up, and builds it.
    void loadLogin();
    // Processes events and steps frames until `done` holds; false after 10 s of real time.
    bool waitFor(const std::function<bool()>& done);
    // Runs a few frames and the events that arrived meanwhile.
    void settle();
    // Steps frames until the PIN cool-down is down to `remaining` seconds.
    void stepUntil(float remaining);

    // Texts of the open message boxes, oldest first.
    QStringList messages() const;
    // Waits for a message box and confirms every open one; returns the newest text.
    QString nextMessage();
    void confirmMessages();

    // Replaces the field's text by typing `text` into it.
    void type(const QString& path, const QString& value);
    void click(const QString& path);
    engine::Node node(const QString& path) const;
    static QString text(const QString& key);

    // A player registered on the backend ("91" + ten digits).
    void addPlayer(const std::string& mobileNo, const std::string& password);
    bool hasPlayer(const std::string& mobileNo);
    std::vector<AnalyticsEvent> analytics() const;
    QString sceneName() const { return engine->sceneName(); }

    // The frame time of every frame the fixture steps.
    double frameDt = 1.0 / 60;

    TempDir dataDir;
    TempDir backendDir;
    std::unique_ptr<Sandbox> sandbox;
    std::unique_ptr<engine::Engine> engine;
};
