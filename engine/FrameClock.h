#pragma once

#include <QtGlobal>
#include <coroutine>
#include <deque>
#include <functional>
#include <vector>

namespace engine {

class DelayAwaiter;
struct FlowOwner;

// Frame time, the pending delays and the per-frame callbacks of services. The engine drives it
// once per frame (Engine::step); nothing here reads the wall clock.
class FrameClock {
public:
    // Frame times within this much of a due time count as due (accumulated 1/60 steps).
    static constexpr double kEpsilon = 1e-9;

    double time() const { return _time; }
    quint64 frame() const { return _frame; }

    void advance(double dt);
    // Resumes, in due order, the delays registered before this call that are due or whose
    // owner has ended; delays registered meanwhile wait at least until the next call.
    void resumeDelays();
    size_t pendingDelays() const { return _heap.size(); }

    void schedule(
        DelayAwaiter* awaiter, std::coroutine_handle<> handle, double seconds, FlowOwner* owner);
    // Some flow owner has ended: its delays resume at the next resumeDelays.
    void ownerEnded() { _ownerEnded = true; }
    // Resumes every pending delay with FlowCancelled; later delays throw at once.
    void shutdown();

    using FrameCallback = std::function<void(double dt)>;
    int addFrameCallback(FrameCallback callback);
    void removeFrameCallback(int id);
    void runFrameCallbacks(double dt);

private:
    struct Entry {
        double due;
        quint64 seq;
        std::coroutine_handle<> handle;
        DelayAwaiter* awaiter;
        FlowOwner* owner;
    };
    static bool later(const Entry& a, const Entry& b);

    double _time = 0;
    quint64 _frame = 0;
    quint64 _seq = 0;
    bool _ownerEnded = false;
    bool _shutdown = false;
    std::vector<Entry> _heap;
    std::vector<Entry> _batch;

    struct Callback {
        int id;
        FrameCallback fn;
    };
    // A deque: adding while the callbacks run keeps the running one where it is.
    std::deque<Callback> _callbacks;
    int _nextCallbackId = 1;
    bool _callbacksRemoved = false;
};

} // namespace engine
