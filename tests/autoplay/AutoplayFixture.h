#pragma once

#include "app/AppOptions.h"
#include "app/RecordReplay.h"
#include "autoplay/AutoPlayer.h"
#include "sandbox/SandboxSettings.h"
#include "tests/support/SceneFixture.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

class EntityBase;

// The whole app started as a person starts it, against the local backend on 127.0.0.1 (short
// timers, a fixed seed, bots), with the built-in player at the controls; frames are stepped and
// the event loop served until the player ends. Every deal's report from the game server is kept
// with the names the table showed, to check the player's result lines against.
class AutoplayFixture : public SceneFixture {
protected:
    // One deal's report: each player's name and points.
    using Report = std::map<QString, int>;

    void SetUp() override;
    void TearDown() override;
    // The backend the player plays against, on `backendDir`'s database: quick tables whose bots
    // come after 0.2 s, turns of a minute, and the sandbox's grant of money.
    SandboxSettings playBackend() const;
    // A fresh process of the app on the same data folder with these options (record or replay),
    // from the start-up scene on, as main() builds it.
    void launch(const AppOptions& options = {});
    void quit();

    // Runs the player with `options` until it ends or `seconds` of real time pass, calling
    // `eachStep` between frames; the exit code (-1 when it did not end).
    int play(
        AutoplayOptions options, int seconds = 100, const std::function<void()>& eachStep = {});
    // Between two frames of waitFor: the events, and the watch on a new room's reports.
    void waitForEvents() override;

    // The lines the player printed that start with `prefix`.
    QStringList lines(const QString& prefix) const;
    // A printed result line as name -> points.
    static Report parseResult(const QString& line);

    std::unique_ptr<RecordReplay> session;
    std::unique_ptr<AutoPlayer> player;
    QStringList printed;
    QStringList complaints;
    std::vector<Report> reports;
    std::vector<int> roomIds; // the room of each report
    int exitCode = -1;
    // Frames at most one a millisecond, so that a recording and its replay see the server's
    // answers after about as many frames.
    bool paced = false;

private:
    std::weak_ptr<EntityBase> _watched; // the room whose reports are kept
};
