#pragma once

#include "engine/Node.h"
#include "engine/Task.h"

#include <QPointF>
#include <QPointer>
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

// Tweens: moves, scales, rotations and fades of elements over a duration in frame time, alone or
// in sequence, advanced by the engine's frame clock.
//
// Rules:
// - A tween starts advancing at the frame after it was made; its "from" values are read when
//   each step begins (so a sequence continues from wherever the previous step left the element).
// - Starting a move on an element kills every other tween that is moving that element at that
//   moment (a whole sequence included), so the newest move wins.
// - A tween whose element is destroyed is killed silently.
// - When a tween ends (completed or killed), its completion callback (completed only) and the
//   flows awaiting it run in the tween phase of a frame: at once for a tween that ends by time,
//   at the next frame after kill() or complete().
// - No allocation per frame: a running tween only writes its elements' properties.

namespace engine {

enum class Ease { Linear, OutQuad, InOutQuad };
double applyEase(Ease ease, double t);

class TweenRunner;

namespace detail {

enum class Channel { Move, Scale, ScaleX, ScaleY, Rotate, Fade, Wait, Call };

struct Track {
    Channel channel = Channel::Wait;
    QPointer<QQuickItem> item;
    bool hasItem = false;
    double start = 0;
    double duration = 0;
    Ease ease = Ease::Linear;
    double from[2] = { 0, 0 };
    double to[2] = { 0, 0 };
    std::function<void()> call;
    bool started = false;
    bool done = false;
};

struct TweenState {
    enum class Phase { Running, Completed, Killed };

    TweenRunner* runner = nullptr;
    std::vector<Track> tracks;
    double startTime = 0;
    double duration = 0;
    Phase phase = Phase::Running;
    bool notified = false; // its end was announced (callback, awaiters)
    bool abandoned = false; // the engine went away: awaiters throw FlowCancelled
    std::function<void()> onComplete;
    std::vector<std::coroutine_handle<>> waiters;
};

} // namespace detail

// One change of one element over time, a pause or a call; played alone or put in a Sequence.
class Motion {
public:
    static Motion move(const Node& node, QPointF to, double seconds, Ease ease = Ease::OutQuad);
    static Motion scale(const Node& node, double to, double seconds, Ease ease = Ease::OutQuad);
    static Motion scaleX(const Node& node, double to, double seconds, Ease ease = Ease::OutQuad);
    static Motion scaleY(const Node& node, double to, double seconds, Ease ease = Ease::OutQuad);
    static Motion rotate(
        const Node& node, double degrees, double seconds, Ease ease = Ease::OutQuad);
    static Motion fade(const Node& node, double opacity, double seconds, Ease ease = Ease::OutQuad);
    static Motion interval(double seconds);
    static Motion call(std::function<void()> callback);

private:
    friend class Sequence;
    friend class TweenRunner;
    Motion(
        detail::Channel channel, const Node& node, double a, double b, double seconds, Ease ease);

    detail::Track _track;
};

// A handle on a playing tween. Copies share it; an empty handle is an ended tween.
class Tween {
public:
    Tween() = default;

    bool isRunning() const;
    bool isCompleted() const;
    bool isKilled() const;
    double duration() const;
    // Stops where it stands.
    void kill();
    // Puts every element at its end value now and runs the calls it has not run yet.
    void complete();
    // Runs once when the tween completes (not when it is killed). Returns this handle.
    Tween& onComplete(std::function<void()> callback);

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<detail::TweenState> state)
            : _state(std::move(state))
        {
        }
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const;

    private:
        std::shared_ptr<detail::TweenState> _state;
    };
    // Resumes when the tween ends, completed or killed.
    Awaiter operator co_await() const { return Awaiter(_state); }

private:
    friend class TweenRunner;
    explicit Tween(std::shared_ptr<detail::TweenState> state)
        : _state(std::move(state))
    {
    }

    std::shared_ptr<detail::TweenState> _state;
};

// Steps played one after another (append) or together with the previous one (join).
class Sequence {
public:
    Sequence& append(Motion motion);
    Sequence& join(Motion motion);
    Sequence& appendInterval(double seconds) { return append(Motion::interval(seconds)); }
    Sequence& appendCallback(std::function<void()> callback)
    {
        return append(Motion::call(std::move(callback)));
    }
    double duration() const { return _end; }
    // Plays it on the current engine.
    Tween play();

private:
    std::vector<detail::Track> _tracks;
    double _end = 0;
    double _lastStart = 0;
};

// Plays on the current engine (std::logic_error without one).
Tween play(Motion motion);
Tween moveTo(const Node& node, QPointF to, double seconds, Ease ease = Ease::OutQuad);
Tween scaleTo(const Node& node, double to, double seconds, Ease ease = Ease::OutQuad);
Tween scaleXTo(const Node& node, double to, double seconds, Ease ease = Ease::OutQuad);
Tween scaleYTo(const Node& node, double to, double seconds, Ease ease = Ease::OutQuad);
Tween rotateTo(const Node& node, double degrees, double seconds, Ease ease = Ease::OutQuad);
Tween fadeTo(const Node& node, double opacity, double seconds, Ease ease = Ease::OutQuad);

} // namespace engine
