/*
 * Describes timed changes of a node and gives handles to watch, stop or await them. A Motion
 * factory fills one track, a Sequence places tracks on a common time line, and playing it hands
 * the tracks and total length to the current engine's runner, which returns a Tween. The engine is
 * asked for only at that point.
 */
#include "engine/Tween.h"

#include "engine/Engine.h"
#include "engine/TweenRunner.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

using detail::Channel;
using Phase = detail::TweenState::Phase;

// Maps progress t to eased progress, with 0 and 1 mapped to themselves; t is not clamped. At t =
// 0.25, Linear gives 0.25, OutQuad 0.25 * 1.75 = 0.4375 and InOutQuad 2 * 0.0625 = 0.125.
double applyEase(Ease ease, double t)
{
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        // The halves meet at 0.5 and mirror each other: t = 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875,
        // matching 0.125 at t = 0.25.
        return t < 0.5 ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    }
    return t;
}

namespace {

TweenRunner& currentRunner()
{
    Engine* engine = Engine::current();
    if (!engine)
        throw std::logic_error("tweens need a running engine::Engine");
    return engine->tweens();
}

} // namespace

Motion::Motion(Channel channel, const Node& node, double a, double b, double seconds, Ease ease)
{
    _track.channel = channel;
    _track.item = node.item();
    _track.hasItem = true;
    // A negative duration counts as 0, so append() cannot move a sequence's end backwards.
    _track.duration = std::max(seconds, 0.0);
    _track.ease = ease;
    _track.to[0] = a;
    _track.to[1] = b;
}

Motion Motion::move(const Node& node, QPointF to, double seconds, Ease ease)
{
    return Motion(Channel::Move, node, to.x(), to.y(), seconds, ease);
}

Motion Motion::scale(const Node& node, double to, double seconds, Ease ease)
{
    return Motion(Channel::Scale, node, to, to, seconds, ease);
}

Motion Motion::scaleX(const Node& node, double to, double seconds, Ease ease)
{
    return Motion(Channel::ScaleX, node, to, 0, seconds, ease);
}

Motion Motion::scaleY(const Node& node, double to, double seconds, Ease ease)
{
    return Motion(Channel::ScaleY, node, to, 0, seconds, ease);
}

Motion Motion::rotate(const Node& node, double degrees, double seconds, Ease ease)
{
    return Motion(Channel::Rotate, node, degrees, 0, seconds, ease);
}

Motion Motion::fade(const Node& node, double opacity, double seconds, Ease ease)
{
    return Motion(Channel::Fade, node, opacity, 0, seconds, ease);
}

Motion Motion::interval(double seconds)
{
    Motion motion(Channel::Wait, Node(), 0, 0, seconds, Ease::Linear);
    // The constructor marks every track as having an item; a wait has none.
    motion._track.hasItem = false;
    return motion;
}

Motion Motion::call(std::function<void()> callback)
{
    // The zero length means an appended callback does not delay the motion after it.
    Motion motion(Channel::Call, Node(), 0, 0, 0, Ease::Linear);
    motion._track.hasItem = false;
    motion._track.call = std::move(callback);
    return motion;
}

bool Tween::isRunning() const
{
    return _state && _state->phase == Phase::Running;
}

bool Tween::isCompleted() const
{
    return _state && _state->phase == Phase::Completed;
}

bool Tween::isKilled() const
{
    return _state && _state->phase == Phase::Killed;
}

double Tween::duration() const
{
    return _state ? _state->duration : 0;
}

void Tween::kill()
{
    // A tween that has completed keeps that phase. Killing sets the phase only; it neither runs
    // onComplete nor resumes waiters here.
    if (isRunning())
        _state->phase = Phase::Killed;
}

void Tween::complete()
{
    if (isRunning())
        _state->runner->complete(*_state);
}

Tween& Tween::onComplete(std::function<void()> callback)
{
    if (_state)
        _state->onComplete = std::move(callback);
    return *this;
}

bool Tween::Awaiter::await_ready() const noexcept
{
    // An empty handle or a tween that has already ended lets the flow go on without suspending.
    return !_state || _state->phase != Phase::Running;
}

void Tween::Awaiter::await_suspend(std::coroutine_handle<> handle)
{
    // await_ready() has ruled out a null state by now. Several flows may await one tween, each
    // adding its handle.
    _state->waiters.push_back(handle);
}

void Tween::Awaiter::await_resume() const
{
    // An abandoned tween unwinds the awaiting flow in the same way as an ended owner does.
    if (_state && _state->abandoned)
        throw FlowCancelled();
}

Sequence& Sequence::append(Motion motion)
{
    // Starts at the end so far. Appending 0.5 s, joining 0.8 s and appending 0.2 s gives starts of
    // 0, 0 and 0.8 and an end of 1.0.
    motion._track.start = _end;
    _lastStart = _end;
    _end += motion._track.duration;
    _tracks.push_back(std::move(motion._track));
    return *this;
}

Sequence& Sequence::join(Motion motion)
{
    // Starts with the latest appended motion. _lastStart stays as it is, so several joins run side
    // by side, and a shorter one leaves the end unchanged.
    motion._track.start = _lastStart;
    _end = std::max(_end, _lastStart + motion._track.duration);
    _tracks.push_back(std::move(motion._track));
    return *this;
}

Tween Sequence::play()
{
    return currentRunner().play(_tracks, _end);
}

Tween play(Motion motion)
{
    // A single motion plays as a sequence of one, so the helpers below share the path of longer
    // sequences.
    return Sequence().append(std::move(motion)).play();
}

Tween moveTo(const Node& node, QPointF to, double seconds, Ease ease)
{
    return play(Motion::move(node, to, seconds, ease));
}

Tween scaleTo(const Node& node, double to, double seconds, Ease ease)
{
    return play(Motion::scale(node, to, seconds, ease));
}

Tween scaleXTo(const Node& node, double to, double seconds, Ease ease)
{
    return play(Motion::scaleX(node, to, seconds, ease));
}

Tween scaleYTo(const Node& node, double to, double seconds, Ease ease)
{
    return play(Motion::scaleY(node, to, seconds, ease));
}

Tween rotateTo(const Node& node, double degrees, double seconds, Ease ease)
{
    return play(Motion::rotate(node, degrees, seconds, ease));
}

Tween fadeTo(const Node& node, double opacity, double seconds, Ease ease)
{
    return play(Motion::fade(node, opacity, seconds, ease));
}

} // namespace engine
