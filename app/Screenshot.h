#pragma once

#include <QString>

namespace engine {
class Engine;
}

// Saves a PNG of the window once `after` seconds of frame time have passed, then quits the app
// (exit code 0 when the file was written, 1 otherwise).
class Screenshot {
public:
    Screenshot(engine::Engine& engine, QString file, double after);
    ~Screenshot();

private:
    void onFrame();

    engine::Engine& _engine;
    QString _file;
    double _due;
    int _callback = -1;
    bool _done = false;
};
