// The lobby's own costs on the real "hall" scene, offscreen: loading the scene (its elements,
// its eleven pages and their wiring), filling a room list (a copy of the row template per room,
// its static texts and its bound values) and one idle lobby frame. The REST server is absent,
// so the lobby's start ends at its first request; rendering is not measured.
#include "app/SceneSetup.h"
#include "core/Config.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "lobby/Hall.h"
#include "lobby/LobbyPictures.h"
#include "lobby/RoomListView.h"
#include "registry/Constants.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr double kFrame = 1.0 / 60;

// Twelve rooms of every variant: six stakes for two and for six players.
void fillRooms()
{
    const auto rooms = [](int variant) {
        std::vector<IRoomConfig> list;
        for (int size : { 2, 6 })
            for (int level = 1; level <= 6; ++level) {
                IRoomConfig r;
                r.mode = level | (size << 4) | (variant << 8);
                r.entry_fee = 1000.0 * level;
                r.service_fee = 0.15;
                r.table_size = size;
                r.point_value = 5.0 * level;
                r.score_top = level < 4 ? 101 : 201;
                r.round_top = 2;
                r.online = 100 + level;
                list.push_back(r);
            }
        return list;
    };
    for (const IRoomConfig& r : rooms(0))
        Config::gameConfig.points_config.push_back(IPointConfig { r });
    for (const IRoomConfig& r : rooms(1))
        Config::gameConfig.pool_config.push_back(IPoolConfig { r });
    for (const IRoomConfig& r : rooms(3))
        Config::gameConfig.deals_config.push_back(IDealsConfig { r });
}

struct Lobby {
    QTemporaryDir data;
    std::unique_ptr<engine::Engine> engine;

    Lobby()
    {
        Constants::init({ .dataDir = data.path(), .host = {} });
        Constants::i18n().Init(QStringLiteral("en"));
        engine::EngineOptions options;
        options.showWindow = false;
        engine = std::make_unique<engine::Engine>(options);
        addLobbyPictures(engine->commonPictures());
        registerScreen<Hall>(*engine, QStringLiteral("hall"));
    }
    ~Lobby()
    {
        engine.reset();
        Constants::shutdown();
    }
    Hall& load()
    {
        engine->loadScene(QStringLiteral("hall"));
        engine->step(kFrame);
        QCoreApplication::processEvents();
        return *dynamic_cast<Hall*>(engine->controller());
    }
};

void loadTheLobby(benchmark::State& state)
{
    Lobby lobby;
    for (auto _ : state)
        benchmark::DoNotOptimize(&lobby.load());
}
BENCHMARK(loadTheLobby)->Unit(benchmark::kMillisecond);

void fillARoomList(benchmark::State& state)
{
    Lobby lobby;
    Hall& hall = lobby.load();
    for (auto _ : state) {
        hall.roomList->showRoomList(2, false);
        // The rows of the last fill are deleted at the next frame, as in the app.
        lobby.engine->step(kFrame);
    }
}
BENCHMARK(fillARoomList)->Unit(benchmark::kMicrosecond);

void idleLobbyFrame(benchmark::State& state)
{
    Lobby lobby;
    lobby.load();
    for (auto _ : state)
        lobby.engine->step(kFrame);
}
BENCHMARK(idleLobbyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    engine::Log::instance().setEcho(false);
    Config::baseUrl = "http://127.0.0.1:9/api";
    fillRooms();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
