#pragma once

#include "autoplay/AutoplayOptions.h"

#include <QString>
#include <functional>

class Finger;
class ScreenReader;

// What every scene's player shares: the finger, the screen, the options, the frame time and the
// ways to speak, to stop and to mark a move.
struct PlayerContext {
    Finger& finger;
    ScreenReader& screen;
    const AutoplayOptions& options;
    std::function<void(const QString&)> say; // one line on standard output
    std::function<void(const QString&)> fail; // stops the run, non-zero exit
    std::function<void()> done; // every game has been played
    std::function<void(const QString&)> moved; // a move named for its picture
    double now = 0; // frame time, seconds: what animations go by
    double wall = 0; // real time, seconds: what waiting for the server goes by
    double resumeAt = 0; // the players are not asked before this frame time

    void waitFor(double seconds) { resumeAt = now + seconds; }
};
