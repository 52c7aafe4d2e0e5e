/*
 * Swaps the factory that makes the world's hub links, either for one that wraps real links in a
 * recorder or for one that plays a recording. A replay is driven by a frame callback, which
 * advances it and watches for its end. The exit code is then chosen from the differences found.
 */
#include "app/RecordReplay.h"

#include "app/AppOptions.h"
#include "engine/Engine.h"
#include "world/HubLink.h"
#include "world/WorldBase.h"
#include "world/recording/HubRecorder.h"
#include "world/recording/HubReplay.h"
#include "world/recording/RecordReader.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// After the recording is played: how long the world may take to apply what is queued (it is
// applied only while a scene that updates the world runs).
constexpr double drainLimit = 10.0;

// Messages the replay lets the world hold unapplied: a few seconds of a busy table.
constexpr std::size_t backlogLimit = 1000;

} // namespace

RecordReplay::RecordReplay(WorldBase& world, engine::Engine& engine)
    : _world(world)
    , _engine(engine)
{
}

RecordReplay::~RecordReplay()
{
    // The frame callback holds a plain pointer to this object, so it must go first. The world gets
    // an empty factory before the recorder is closed, and must therefore still exist here. A
    // failed start() passes through here too, with no callback registered and no recorder.
    if (_callback >= 0)
        _engine.removeFrameCallback(_callback);
    _world.setLinkFactory({});
    if (_recorder)
        _recorder->close();
}

std::unique_ptr<RecordReplay> RecordReplay::start(
    const AppOptions& options, WorldBase& world, engine::Engine& engine, QString& error)
{
    std::unique_ptr<RecordReplay> session(new RecordReplay(world, engine));
    if (!options.record.isEmpty()) {
        session->_recorder = HubRecorder::open(options.record, engineFrame, error);
        if (!session->_recorder)
            return nullptr;
        world.setLinkFactory(session->_recorder->wrap(HubLink::make));
    } else if (!options.replay.isEmpty()) {
        std::shared_ptr<RecordReader> reader = RecordReader::open(options.replay, error);
        if (!reader)
            return nullptr;
        // Having no record can mean three things: a reading error, which fills `failure`; a last
        // line cut short, which is only noted; or the plain end. The lambda shares ownership of
        // the reader, which lives as long as the replay can ask for records.
        auto records = [reader, path = options.replay](QString& failure) {
            auto record = reader->next();
            if (!record && !reader->error().isEmpty())
                failure = path + QStringLiteral(": ") + reader->error();
            else if (!record && reader->truncated())
                std::fprintf(stderr, "replay: the recording ends inside a line; played up to it\n");
            return record;
        };
        session->_replay = std::make_unique<HubReplay>(std::move(records), engineFrame);
        session->_replay->setBacklog([&world] { return world.pendingMessages(); }, backlogLimit);
        QObject::connect(
            session->_replay.get(), &HubReplay::differenceFound, [](const QString& report) {
                std::fprintf(stderr, "replay: difference: %s\n", qPrintable(report));
            });
        world.setLinkFactory(session->_replay->factory());
        // The plain pointer stays valid when the unique_ptr is returned, because the session
        // object itself does not move.
        session->_callback = engine.addFrameCallback([s = session.get()](double) { s->onFrame(); });
    }
    return session;
}

void RecordReplay::onFrame()
{
    _replay->advance();
    // exit() only asks the event loop to end, so further frames may come; the flag keeps the
    // result from being reported twice.
    if (_quit)
        return;
    if (!_replay->unreadable().isEmpty()) {
        _quit = true;
        std::fprintf(stderr, "replay: %s\n", qPrintable(_replay->unreadable()));
        QCoreApplication::exit(2);
        return;
    }
    if (!_replay->finished())
        return;
    const double now = _engine.time();
    if (_playedAt < 0)
        _playedAt = now;
    // If playing ended at 42.0 with messages still pending, the summary waits until they are
    // applied or the time reaches 52.0. A replay that gave up does not wait.
    if (!_replay->gaveUp() && _world.pendingMessages() > 0 && now - _playedAt < drainLimit)
        return;
    _quit = true;
    const auto differences = _replay->differenceCount();
    std::printf("replay: %s; %d sends matched, %d differences\n",
        _replay->gaveUp() ? "stopped" : "played to the end", _replay->sendsMatched(),
        static_cast<int>(differences));
    std::fflush(stdout);
    QCoreApplication::exit(differences == 0 ? 0 : 1);
}
