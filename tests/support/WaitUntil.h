#pragma once

#include <functional>

// Runs the event loop until `condition` holds; false once `timeoutMs` of real time have passed.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs);

// How a test that drives an engine waits: between two looks at the condition it serves the
// events that arrived (`serve`; by default at most 20 ms of them) and steps one frame of
// `frameDt` seconds. With `realTime` no frame runs ahead of real time, as on a phone (where
// frame time is counted, a loaded machine must not make a slow answer look late).
struct FrameSteps {
    double frameDt = 1.0 / 60;
    bool realTime = false;
    std::function<void()> serve;
};

// Serves events and steps frames until `condition` holds; false once `timeoutMs` of real time
// have passed.
bool waitUntilFrames(
    const std::function<bool()>& condition, int timeoutMs, const FrameSteps& steps = {});
