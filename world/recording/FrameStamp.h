#pragma once

#include <QtGlobal>
#include <functional>

// When something happened, by the engine's frame clock: the frame's number and its time.
struct FrameStamp {
    quint64 frame = 0;
    double time = 0;
};
using FrameSource = std::function<FrameStamp()>;

// The frame clock of the current engine (frame 0, time 0 without one).
FrameStamp engineFrame();
