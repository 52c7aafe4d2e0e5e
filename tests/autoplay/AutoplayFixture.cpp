/*
 * Runs the app inside the test process against a local backend and gathers what the player and the
 * game server say about each deal. SetUp starts the backend, points the configuration at it and
 * calls launch, which first tears down any earlier run and then builds the world, the engine, the
 * record or replay session and the first scene. While play waits for the player to end,
 * waitForEvents serves the event loop and subscribes to each new room's reports. The player's
 * lines and the server's reports collect in separate lists, which quit empties, so a test must
 * copy what it needs before launching again.
 */
#include "tests/autoplay/AutoplayFixture.h"

#include "app/GameControl.h"
#include "app/QuickTables.h"
#include "app/Scenes.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/Log.h"
#include "engine/testing/Testing.h"
#include "loading/GameStart.h"
#include "net/HttpUtils.h"
#include "registry/Constants.h"
#include "world/RumWorld.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

SandboxSettings AutoplayFixture::playBackend() const
{
    SandboxSettings settings = quickTables(0.002, 0.01);
    // Port 0 lets the system pick a free port, so the address is known only after the start, from
    // the sandbox's origin.
    settings.port = 0;
    settings.db = backendDir.file(u"sandbox.db"_s);
    settings.botWait = 0.2;
    settings.countDown = 0.3;
    settings.turnTime = 60;
    settings.declareTime = 60;
    settings.allowGrant = true;
    return settings;
}

void AutoplayFixture::SetUp()
{
    engine::Log::instance().clear();
    engine::Log::instance().setEcho(qEnvironmentVariableIsSet("AUTOPLAY_LOG"));
    SandboxSettings settings = playBackend();
    // Asked for here and not in playBackend, which a test also uses to bring the backend back in
    // mid-game on the same database.
    settings.reset = true;
    ASSERT_TRUE(startBackend(settings));
    Config::ipServiceHost = sandbox->origin().toStdString();
    HttpUtils::SendTimeOutMs = 5000;
    launch();
}

void AutoplayFixture::launch(const AppOptions& appOptions)
{
    quit();
    GameStart::requestIpTimes = 0;
    Constants::init({ .dataDir = dataDir.path(), .host = {} });
    GameControl::start(Constants::world());
    engine::EngineOptions options;
    options.showWindow = false;
    // When recording or replaying, a frame counts as 1/60 s whatever the clock says, so 60 frames
    // make one second in both runs.
    if (!appOptions.record.isEmpty() || !appOptions.replay.isEmpty())
        options.fixedStep = 1.0 / 60;
    engine = std::make_unique<engine::Engine>(options);
    QString error;
    session = RecordReplay::start(appOptions, Constants::world(), *engine, error);
    ASSERT_TRUE(session) << error.toStdString();
    registerScenes(*engine);
    ResLoder::loadScene(u"Loading"_s, 0);
}

void AutoplayFixture::quit()
{
    // Nothing has been launched yet or quit has already run, so SetUp's first launch and a
    // repeated call pass through.
    if (!engine)
        return;
    // The player and the session were built on the engine and go before it; the game control was
    // started on the world that Constants holds and stops before that.
    player.reset();
    session.reset();
    engine.reset();
    GameControl::shutdown();
    Constants::shutdown();
    // Objects waiting in deleteLater are destroyed now, not during the next launch.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Config::accessToken.clear();
    printed.clear();
    complaints.clear();
    reports.clear();
    roomIds.clear();
    _watched.reset();
    exitCode = -1;
}

void AutoplayFixture::TearDown()
{
    quit();
    SceneFixture::TearDown();
    // These settings are static and outlive the fixture; SetUp had lowered this one to 5000.
    HttpUtils::SendTimeOutMs = 30000;
    Config::register_ = false;
    Config::country.clear();
    Config::region.clear();
    Config::otpTimer = 0;
}

void AutoplayFixture::waitForEvents()
{
    QCoreApplication::processEvents(
        paced ? QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents,
        paced ? 1 : 2);
    // Each new room's reports are kept with the names its seats show.
    RumWorld& world = Constants::world();
    // A room already watched is left alone, otherwise each pass would subscribe again and one
    // report would be stored many times. The weak pointer does not keep a closed room alive.
    if (!world.room || world.room == _watched.lock())
        return;
    _watched = world.room;
    const int roomId = world.room->id();
    world.room->onTriggerEvent_Room_Report(
        "report", [this, roomId](const std::vector<BattleResult>& results) {
            Report report;
            for (const BattleResult& r : results) {
                const auto it = Constants::world().avats.find(r.id);
                // A player no longer among the avatars is listed by number, for example "101".
                const QString name = it != Constants::world().avats.end()
                    ? QString::fromStdString(it->second->name())
                    : QString::number(r.id);
                report[name] = r.score;
            }
            reports.push_back(report);
            roomIds.push_back(roomId);
        });
}

int AutoplayFixture::play(
    AutoplayOptions options, int seconds, const std::function<void()>& eachStep)
{
    options.enabled = true;
    player = std::make_unique<AutoPlayer>(
        *engine, options, [this](const QString& line) { printed.append(line); },
        [this](const QString& line) { complaints.append(line); },
        [this](int code) { exitCode = code; });
    waitFor(
        [&] {
            if (eachStep)
                eachStep();
            return player->ended();
        },
        seconds * 1000);
    return exitCode;
}

QStringList AutoplayFixture::lines(const QString& prefix) const
{
    QStringList out;
    for (const QString& line : printed)
        if (line.startsWith(prefix))
            out.append(line);
    return out;
}

AutoplayFixture::Report AutoplayFixture::parseResult(const QString& line)
{
    // "result Game ID: …: Name: [status, ]points, …  | Name: …"
    Report report;
    // For "result Game ID: 7: Ann: dropped, 20 | Bob: 0" this keeps "Ann: dropped, 20 | Bob: 0".
    // Ann's first cell is no number and is passed over, giving Ann 20 and Bob 0.
    const QString rows = line.section(u": "_s, 2);
    for (const QString& row : rows.split(u" | "_s)) {
        const QString name = row.section(u": "_s, 0, 0);
        for (const QString& cell : row.section(u": "_s, 1).split(u", "_s)) {
            bool ok = false;
            const int points = cell.toInt(&ok);
            if (ok) {
                report[name] = points;
                break;
            }
        }
    }
    return report;
}
