/*
 * Keeps frame time, a heap of pending delays and a list of callbacks. Within a step the engine
 * calls advance, resumeDelays and runFrameCallbacks in that order, so delays are checked against
 * the new time. schedule fills the heap; resumeDelays moves what is due into a batch and resumes
 * it.
 */
#include "engine/FrameClock.h"

#include "engine/Delay.h"
#include "engine/Log.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace engine {

bool FrameClock::later(const Entry& a, const Entry& b)
{
    // Reversed, as std heaps put the largest first: the earliest due time ends up in front, and
    // equal times keep the order of scheduling.
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

void FrameClock::advance(double dt)
{
    _time += dt;
    ++_frame;
}

void FrameClock::schedule(
    DelayAwaiter* awaiter, std::coroutine_handle<> handle, double seconds, FlowOwner* owner)
{
    if (_shutdown)
        throw FlowCancelled();
    _heap.push_back(Entry { _time + std::max(seconds, 0.0), _seq++, handle, awaiter, owner });
    std::push_heap(_heap.begin(), _heap.end(), later);
}

void FrameClock::resumeDelays()
{
    _batch.clear();
    if (_ownerEnded) {
        _ownerEnded = false;
        // Delays of ended owners leave the heap whatever their due time and come first in the
        // batch; one without an owner counts as alive. The partition breaks the heap order, hence
        // make_heap.
        auto dead = std::partition(
            _heap.begin(), _heap.end(), [](const Entry& e) { return !e.owner || e.owner->alive; });
        if (dead != _heap.end()) {
            _batch.assign(dead, _heap.end());
            std::sort(_batch.begin(), _batch.end(),
                [](const Entry& a, const Entry& b) { return later(b, a); });
            _heap.erase(dead, _heap.end());
            std::make_heap(_heap.begin(), _heap.end(), later);
        }
    }
    while (!_heap.empty() && _heap.front().due <= _time + kEpsilon) {
        std::pop_heap(_heap.begin(), _heap.end(), later);
        _batch.push_back(_heap.back());
        _heap.pop_back();
    }
    // Resuming may schedule new delays (into _heap) but never touches this batch: a resumed
    // coroutine cannot re-enter resumeDelays (Engine::step refuses to nest).
    for (size_t i = 0; i < _batch.size(); ++i)
        _batch[i].handle.resume();
    _batch.clear();
}

void FrameClock::shutdown()
{
    // Set first, so that a flow which catches the cancellation and waits again gets FlowCancelled
    // from schedule instead of refilling the heap.
    _shutdown = true;
    while (!_heap.empty()) {
        std::vector<Entry> all;
        all.swap(_heap);
        std::sort(
            all.begin(), all.end(), [](const Entry& a, const Entry& b) { return later(b, a); });
        for (Entry& entry : all) {
            entry.awaiter->_abandoned = true;
            entry.handle.resume();
        }
    }
    _callbacks.clear();
}

int FrameClock::addFrameCallback(FrameCallback callback)
{
    const int id = _nextCallbackId++;
    _callbacks.push_back(Callback { id, std::move(callback) });
    return id;
}

void FrameClock::removeFrameCallback(int id)
{
    for (Callback& callback : _callbacks) {
        if (callback.id == id) {
            // Only marked here, since runFrameCallbacks may be looping over the deque or running
            // this very callback. Ids start at 1, so 0 is free as the mark.
            callback.id = 0;
            _callbacksRemoved = true;
        }
    }
}

void FrameClock::runFrameCallbacks(double dt)
{
    // Callbacks added while running start at the next frame; removed ones stop at once.
    const size_t count = _callbacks.size();
    for (size_t i = 0; i < count; ++i) {
        if (_callbacks[i].id == 0)
            continue;
        try {
            _callbacks[i].fn(dt);
        } catch (const std::exception& e) {
            log(u"frame callback failed: %1"_s.arg(QString::fromUtf8(e.what())));
        }
    }
    if (_callbacksRemoved) {
        _callbacksRemoved = false;
        std::erase_if(_callbacks, [](const Callback& c) { return c.id == 0; });
    }
}

} // namespace engine
