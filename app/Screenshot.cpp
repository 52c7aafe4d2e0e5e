/*
 * Waits on a frame callback until engine time reaches the due moment, then grabs the window once
 * and ends the event loop with the result.
 */
#include "app/Screenshot.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <QCoreApplication>
#include <QImage>

Screenshot::Screenshot(engine::Engine& engine, QString file, double after)
    : _engine(engine)
    , _file(std::move(file))
    , _due(engine.time() + after)
{
    _callback = _engine.addFrameCallback([this](double) { onFrame(); });
}

Screenshot::~Screenshot()
{
    // The callback captures this, so it must not outlive the object.
    _engine.removeFrameCallback(_callback);
}

void Screenshot::onFrame()
{
    if (_done || _engine.time() < _due)
        return;
    // Set before the grab, so a frame that still runs before the loop ends does not save again.
    _done = true;
    const QImage image = _engine.grabWindow();
    const bool saved = !image.isNull() && image.save(_file, "PNG");
    engine::log(saved ? QStringLiteral("screenshot saved to ") + _file
                      : QStringLiteral("screenshot failed: ") + _file);
    QCoreApplication::exit(saved ? 0 : 1);
}
