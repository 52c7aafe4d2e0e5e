#pragma once

#include <QString>
#include <memory>

class HubRecorder;
class HubReplay;
class WorldBase;
struct AppOptions;

namespace engine {
class Engine;
}

// What --record and --replay do to one run of the app.
//
// Recording: the world's connections are real ones whose traffic goes to the file.
// Replaying: the world's connections play the file instead; each difference between the app's
// sends and the recorded ones is written to standard error as it is found, and the replay goes
// on. Once the whole recording is played and the world has applied it, a summary goes to
// standard output and the app quits: exit code 0 when every send matched, 1 otherwise (also
// when the app fell behind the recording for good), 2 at a line of the file that is not a
// record. The file is read as it is played (see RecordReader).
class RecordReplay {
public:
    // Sets the world up for the options (nothing to do without --record or --replay); none,
    // with `error` filled, when the file cannot be written or read.
    static std::unique_ptr<RecordReplay> start(
        const AppOptions& options, WorldBase& world, engine::Engine& engine, QString& error);
    ~RecordReplay();
    RecordReplay(const RecordReplay&) = delete;
    RecordReplay& operator=(const RecordReplay&) = delete;

    // The replay being played, or none.
    const HubReplay* replay() const { return _replay.get(); }

private:
    RecordReplay(WorldBase& world, engine::Engine& engine);
    void onFrame();

    WorldBase& _world;
    engine::Engine& _engine;
    std::shared_ptr<HubRecorder> _recorder;
    std::unique_ptr<HubReplay> _replay;
    int _callback = -1;
    // Frame time when the whole recording had been played.
    double _playedAt = -1;
    bool _quit = false;
};
