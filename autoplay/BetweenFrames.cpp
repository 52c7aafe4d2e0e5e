/*
 * Each frame posts at most one tick to the event loop, with a flag for a tick already waiting and
 * a weak pointer to detect a destroyed owner.
 */
#include "autoplay/BetweenFrames.h"

#include "engine/Engine.h"

#include <QCoreApplication>
#include <QMetaObject>

BetweenFrames::BetweenFrames(engine::Engine& engine, std::function<void()> tick)
    : _engine(engine)
    , _tick(std::move(tick))
{
    _callback = _engine.addFrameCallback([this](double) {
        if (_queued || _stopped)
            return;
        _queued = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, alive = std::weak_ptr<bool>(_alive)] {
                // The posted call can outlive this object, so this test comes before any member is
                // touched.
                if (alive.expired())
                    return;
                // Cleared before the tick, so a frame that runs during it can queue the next one.
                _queued = false;
                if (!_stopped)
                    _tick();
            },
            Qt::QueuedConnection);
    });
}

BetweenFrames::~BetweenFrames()
{
    _engine.removeFrameCallback(_callback);
}
