/*
 * Runs a complete local game without a window: a sandbox backend, the app's globals pointed at it,
 * and an engine stepped by hand. Nothing moves on unless frames() runs, so waiting for a network
 * reply or a scene means pumping events and stepping frames until a condition holds. seat() uses
 * this to take one player from sign-up to a dealt hand.
 */
#include "app/SandboxTable.h"

#include "app/SandboxSignUp.h"
#include "app/Scenes.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "registry/Constants.h"
#include "sandbox/Sandbox.h"
#include "table/GameScene.h"
#include "table/TableView.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const char* const kPin = "246810";

// Both parameters are taken by value, so the coroutine keeps the task and the result slot alive by
// itself.
template <class T> QCoro::Task<> keep(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> out)
{
    *out = co_await std::move(task);
}

} // namespace

SandboxTable::SandboxTable(SandboxSettings settings, const QString& lang)
{
    engine::Log::instance().setEcho(false);
    settings.port = 0;
    settings.db = _dir.filePath(u"sandbox.db"_s);
    settings.reset = true;
    settings.pin = QLatin1String(kPin);
    _sandbox = std::make_unique<Sandbox>(settings);
    // The origin is read only after the backend has started, and both addresses are set before
    // Constants, the engine and the scenes that use them.
    _sandbox->start();
    Config::baseUrl = _sandbox->origin().toStdString() + "/api";
    Config::battleNode = _sandbox->origin().toStdString();
    Constants::init({ .dataDir = _dir.filePath(u"app"_s), .host = {} });
    Constants::i18n().Init(lang);
    engine::EngineOptions options;
    options.showWindow = false;
    _engine = std::make_unique<engine::Engine>(options);
    registerScenes(*_engine);
}

SandboxTable::~SandboxTable()
{
    // Torn down in the reverse of the order of construction: the scenes go while the world still
    // exists, and the world while its backend still runs.
    _engine.reset();
    Constants::shutdown();
    _sandbox.reset();
}

GameScene* SandboxTable::scene() const
{
    return dynamic_cast<GameScene*>(_engine->controller());
}

TableView* SandboxTable::table() const
{
    GameScene* s = scene();
    return s ? s->_tableView.get() : nullptr;
}

void SandboxTable::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        QElapsedTimer frame;
        frame.start();
        // Events are handled for at least 16 ms, then the engine steps by the time really spent: a
        // 20 ms pass steps 0.02 seconds.
        while (frame.elapsed() < 16)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 16 - int(frame.elapsed()));
        _engine->step(frame.elapsed() / 1000.0);
    }
}

bool SandboxTable::waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && !done()) {
        frames(1);
        if (!scene())
            Constants::world().update(); // no scene drains the world's queue yet
    }
    // Asked once more, so that a condition met by the last frame before the limit still counts.
    return done();
}

template <class T> T SandboxTable::finished(QCoro::Task<T> task)
{
    // The slot is shared because a task that outlasts the wait may still write its result after
    // this function has returned.
    auto out = std::make_shared<std::optional<T>>();
    keep(std::move(task), out);
    waitFor([&] { return out->has_value(); }, 10000);
    return out->value_or(T {});
}

QString SandboxTable::seat(const Seat& seat)
{
    // After a time-out this is a default account, whose preset error text makes seat() stop here.
    const SandboxAccount account = finished(signUpOnSandbox(*_sandbox, seat.mobile, seat.deposit));
    if (!account.error.isEmpty())
        return account.error;
    IUserModel profile;
    profile.uid = account.uid;
    RumWorld& world = Constants::world();
    world.updateUserProfile(profile);
    if (!finished(joinHub(world, account.token)))
        return u"the game hub refused the sign-in"_s;
    if (finished(world.trigger_findRoom("findRoom", seat.type, seat.mode, true)) != 0)
        return u"no table was found"_s;
    if (!waitFor([&] { return world.room != nullptr; }, 20000))
        return u"the table was not created"_s;
    ResLoder::loadScene(u"GameScene"_s, 0);
    // Dealt means that the animation is over, the room is playing, 13 cards are in view and,
    // unless `players` is 0, exactly that many players are seated.
    const bool dealt = waitFor(
        [&] {
            return scene() && !scene()->deingAnim && world.room
                && world.room->state() == RoomState::Playing && table()->pokerCardCount() == 13
                && (seat.players == 0 || world.avats.size() == seat.players);
        },
        30000);
    if (dealt)
        return {};
    // In this report, -1 stands for a room or table that does not exist.
    return u"not dealt: scene %1, room state %2, %3 cards, %4 players"_s.arg(scene() != nullptr)
        .arg(world.room ? world.room->state() : -1)
        .arg(table() ? table()->pokerCardCount() : -1)
        .arg(world.avats.size());
}
