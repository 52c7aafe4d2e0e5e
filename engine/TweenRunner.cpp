/*
 * Drives the running tweens from the frame clock and writes interpolated values to their elements.
 * play() puts a shared state in _tweens; step() first advances the running states, then announces
 * the ended ones and drops them from the list. Killing or completing a tween just changes its
 * phase, and notify() does the announcing, from step() or shutdown(). Callbacks and resumed flows
 * can call back into the runner, so flags are set and lists are moved out before outside code
 * runs.
 */
#include "engine/TweenRunner.h"

#include "engine/FrameClock.h"
#include "engine/Geometry.h"
#include "engine/Log.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace engine {

using detail::Channel;
using detail::Track;
using detail::TweenState;
using Phase = detail::TweenState::Phase;

namespace {

// A std::exception ends here as a log line, so one failing callback does not keep the other tweens
// from their frame. An empty function is skipped, which lets notify() pass a completion callback
// that was never set.
void runGuarded(const std::function<void()>& callback, const char* what)
{
    if (!callback)
        return;
    try {
        callback();
    } catch (const std::exception& e) {
        log(u"tween %1 failed: %2"_s.arg(QLatin1String(what), QString::fromUtf8(e.what())));
    }
}

// Here t is already eased: from 10 to 30 at t = 0.25 gives 10 + 20 * 0.25 = 15. For a channel that
// writes to an element the item must be alive; advance() and complete() check that first.
void apply(Track& track, double t)
{
    QQuickItem* item = track.item.data();
    const double a = track.from[0] + (track.to[0] - track.from[0]) * t;
    const double b = track.from[1] + (track.to[1] - track.from[1]) * t;
    switch (track.channel) {
    case Channel::Move:
        geometry::setPosition(item, { a, b });
        break;
    case Channel::Scale:
        geometry::setScale(item, a, b);
        break;
    case Channel::ScaleX:
        // The other axis is read back from the element at each write, so a ScaleX and a ScaleY
        // track can run together without undoing each other.
        geometry::setScale(item, a, geometry::scaleY(item));
        break;
    case Channel::ScaleY:
        geometry::setScale(item, geometry::scaleX(item), a);
        break;
    case Channel::Rotate:
        geometry::setRotation(item, a);
        break;
    case Channel::Fade:
        item->setOpacity(a);
        break;
    case Channel::Wait:
    case Channel::Call:
        break;
    }
}

} // namespace

// The runner and the returned handle share the state, so the handle can still report how the tween
// ended after step() has dropped it from the list.
Tween TweenRunner::play(std::vector<Track> tracks, double duration)
{
    auto state = std::make_shared<TweenState>();
    state->runner = this;
    state->tracks = std::move(tracks);
    state->startTime = _clock.time();
    state->duration = duration;
    _tweens.push_back(state);
    return Tween(std::move(state));
}

// Runs once per track, just before its first write, and records the start values from the element
// as it stands then.
void TweenRunner::begin(TweenState& state, Track& track)
{
    track.started = true;
    QQuickItem* item = track.item.data();
    if (!item)
        return;
    // The first write goes through Node, which drops a QML binding on the property (x and y
    // drop theirs on any write).
    Node node(item);
    switch (track.channel) {
    case Channel::Move: {
        const QPointF at = node.position();
        track.from[0] = at.x();
        track.from[1] = at.y();
        for (const auto& other : _tweens) {
            // The tween's own state is skipped, so a sequence with several moves of one element
            // does not kill itself. Others are just marked here; the second loop of step()
            // announces them.
            if (other.get() == &state || other->phase != Phase::Running)
                continue;
            for (const Track& t : other->tracks) {
                // A move that has not begun or has already finished does not count, so a sequence
                // that will move this element later stays alive.
                if (t.channel == Channel::Move && t.started && !t.done && t.item == item) {
                    other->phase = Phase::Killed;
                    break;
                }
            }
        }
        break;
    }
    case Channel::Scale:
    case Channel::ScaleX:
    case Channel::ScaleY:
        track.from[0] = node.scaleX();
        track.from[1] = node.scaleY();
        // apply() takes the ScaleY value from slot 0, so the vertical start value is copied there.
        if (track.channel == Channel::ScaleY)
            track.from[0] = track.from[1];
        // Writes back the scale it already has: nothing moves, but the write through Node takes
        // place before apply() writes directly.
        node.setScale(node.scaleX(), node.scaleY());
        break;
    case Channel::Rotate:
        track.from[0] = node.rotation();
        node.setRotation(track.from[0]);
        break;
    case Channel::Fade:
        track.from[0] = node.opacity();
        node.setOpacity(track.from[0]);
        break;
    case Channel::Wait:
    case Channel::Call:
        break;
    }
}

// elapsed counts from the start of the tween, as track.start does. Tracks are visited in list
// order, so when a late frame passes the end of one step and the start of the next, the first
// reaches its end value before the second reads its start value. An empty list completes at once.
void TweenRunner::advance(TweenState& state, double elapsed)
{
    bool allDone = true;
    for (Track& track : state.tracks) {
        if (track.done)
            continue;
        if (elapsed + FrameClock::kEpsilon < track.start) {
            allDone = false;
            continue;
        }
        if (track.hasItem && !track.item) {
            state.phase = Phase::Killed;
            return;
        }
        if (!track.started)
            begin(state, track);
        double t = 1;
        // With start 1 and duration 2, elapsed 1.5 gives t = 0.25, and from about 3 on t stays 1,
        // so the end value is hit exactly. A track of zero duration always ends here, so the
        // division below never sees a zero. The done flag is set before a call runs, which keeps
        // complete() from running it again from inside the callback.
        if (elapsed + FrameClock::kEpsilon >= track.start + track.duration)
            track.done = true;
        else {
            t = (elapsed - track.start) / track.duration;
            allDone = false;
        }
        if (track.channel == Channel::Call)
            runGuarded(track.call, "callback");
        else if (track.hasItem)
            apply(track, applyEase(track.ease, t));
        // The callback may have killed or completed this very tween; going on would overwrite that
        // phase or move elements after the end.
        if (state.phase != Phase::Running)
            return;
    }
    if (allDone)
        state.phase = Phase::Completed;
}

// Jumps the unfinished tracks to their end in list order. Tracks not yet started still go through
// begin(), so a skipped move also kills rival moves. The announcement is left to the next pass of
// step().
void TweenRunner::complete(TweenState& state)
{
    if (state.phase != Phase::Running)
        return;
    for (Track& track : state.tracks) {
        if (track.done)
            continue;
        track.done = true;
        // A destroyed element is passed over here, so the remaining tracks still reach their end,
        // whereas advance() kills the tween.
        if (track.hasItem && !track.item)
            continue;
        if (!track.started)
            begin(state, track);
        if (track.channel == Channel::Call)
            runGuarded(track.call, "callback");
        else if (track.hasItem)
            apply(track, 1);
        if (state.phase != Phase::Running)
            return;
    }
    state.phase = Phase::Completed;
}

// The completion callback runs before the waiting flows resume. Callback and waiters are moved out
// of the state first, so code they run can touch the state without changing the list being looped
// over.
void TweenRunner::notify(TweenState& state)
{
    if (state.phase == Phase::Completed)
        runGuarded(std::exchange(state.onComplete, {}), "completion");
    auto waiters = std::exchange(state.waiters, {});
    for (auto handle : waiters)
        handle.resume();
}

void TweenRunner::step()
{
    const double now = _clock.time();
    // Tweens started meanwhile (by callbacks, by resumed flows) advance from the next frame.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexing is needed because a callback may call play() and make the vector reallocate;
        // that moves the shared pointers, not the states they point to.
        TweenState* state = _tweens[i].get();
        if (state->phase == Phase::Running)
            advance(*state, now - state->startTime);
    }
    // Ended ones, including those killed this frame by a later move or by kill(); notifying
    // may start or kill further tweens, which the growing index still reaches.
    bool ended = false;
    for (size_t i = 0; i < _tweens.size(); ++i) {
        TweenState* state = _tweens[i].get();
        if (state->phase != Phase::Running && !state->notified) {
            // Set before notify() so that the state is announced once. A tween that a callback
            // ends at an index already passed keeps the flag clear, stays in the list and is
            // announced in the next step.
            state->notified = true;
            ended = true;
            notify(*state);
        }
    }
    if (ended)
        std::erase_if(_tweens, [](const auto& s) { return s->notified; });
}

void TweenRunner::shutdown()
{
    // A flow resumed here may start new tweens, so the list is taken out and the loop repeats
    // until none are left.
    while (!_tweens.empty()) {
        auto all = std::exchange(_tweens, {});
        for (auto& state : all) {
            state->phase = Phase::Killed;
            // Must be set before notify(), since the flows resumed there look at the state. A
            // tween that had completed but was not yet announced is turned into a killed one too,
            // so its callback does not run.
            state->abandoned = true;
            state->notified = true;
            state->onComplete = {};
            notify(*state);
        }
    }
}

} // namespace engine
