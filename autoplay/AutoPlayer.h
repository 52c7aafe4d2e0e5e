#pragma once

#include "autoplay/AutoplayOptions.h"
#include "autoplay/BetweenFrames.h"
#include "autoplay/Finger.h"
#include "autoplay/LobbyPlayer.h"
#include "autoplay/LoginPlayer.h"
#include "autoplay/OutagePlayer.h"
#include "autoplay/PlayerContext.h"
#include "autoplay/ScreenReader.h"
#include "autoplay/TablePlayer.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>

namespace engine {
class Engine;
}

// The built-in player of `--autoplay`: once a frame it looks at the current scene and hands
// the screen to that scene's player, whose gestures reach the window as pointer and key events.
// Every move and result is one line for `print`; the run ends with `finished` (0 when every
// game was played, 1 with a line on `complain` when it cannot go on).
class AutoPlayer {
public:
    using Lines = std::function<void(const QString&)>;

    AutoPlayer(engine::Engine& engine, AutoplayOptions options, Lines print, Lines complain,
        std::function<void(int code)> finished);
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    bool ended() const { return _ended; }
    int gamesPlayed() const { return _table.gamesPlayed(); }

private:
    void tick();
    void play(const QString& scene);
    void end(int code, const QString& why);
    void takePicture(const QString& move);
    void movedOn() { _quiet.restart(); }

    engine::Engine& _engine;
    AutoplayOptions _options;
    Lines _print;
    Lines _complain;
    std::function<void(int)> _finished;
    Finger _finger;
    ScreenReader _screen;
    PlayerContext _context;
    QString _scene;
    std::unique_ptr<LoginPlayer> _login;
    std::unique_ptr<LobbyPlayer> _lobby;
    // Kept across scenes: start-up, its box and start-up again are one outage.
    OutagePlayer _outage;
    TablePlayer _table;
    QElapsedTimer _quiet; // real time since the last line or move
    QElapsedTimer _clock; // real time since the start
    bool _ended = false;
    int _pictures = 0;
    QString _pictureDue;
    double _pictureAt = 0;
    bool _endAfterPicture = false;
    // Last: built once everything it ticks is, gone before any of it.
    BetweenFrames _ticks;
};
