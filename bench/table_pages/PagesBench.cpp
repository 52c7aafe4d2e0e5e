// The round result page at a table of six: building the whole sheet from a finish, five
// declarations and the report (rows, 13 card views each, group marks), and the page's work in
// a frame where nothing changes. Offscreen; rendering is not part of it.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "registry/Constants.h"
#include "table/pages/GamePages.h"
#include "table/pages/ResultPage.h"
#include "world/Avatar.h"
#include "world/PointRoom.h"
#include "world/RumWorld.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Must not exceed the number of hands in `kHands`, which `buildSheet` indexes by player.
constexpr int kPlayers = 6;
constexpr int kJoker = 0x05;

// Six hands of 13 cards in four to six groups, one valid show and five declarations.
const std::vector<std::vector<std::vector<int>>> kHands = {
    { { 0x12, 0x13, 0x14 }, { 0x26, 0x05, 0x28 }, { 0x09, 0x19, 0x29 },
        { 0x3A, 0x3B, 0x3C, 0x3D } },
    { { 0x32, 0x33, 0x34 }, { 0x1A, 0x2B, 0x0C }, { 0x16, 0x17 }, { 0x22, 0x3E }, { 0x08, 0x2D } },
    { { 0x02, 0x03, 0x04 }, { 0x15, 0x25, 0x35 }, { 0x1B, 0x1C, 0x1D, 0x1E },
        { 0x2A, 0x37, 0x39 } },
    { { 0x33, 0x34, 0x4F }, { 0x0A, 0x1A, 0x2A }, { 0x06, 0x17, 0x28 },
        { 0x0B, 0x1C, 0x2D, 0x3E } },
    { { 0x22, 0x23, 0x24, 0x25 }, { 0x0D, 0x1D, 0x3D }, { 0x07 }, { 0x18, 0x29 },
        { 0x0E, 0x1E, 0x39 } },
    { { 0x36, 0x37, 0x38 }, { 0x12, 0x2C }, { 0x03, 0x14 }, { 0x25, 0x26 },
        { 0x1D, 0x0E, 0x2E, 0x3B } },
};

// The result page with what it needs around it: the engine, the QML component, the pages and a
// six-player room put into the shared world. Members are destroyed in reverse order, so the pages
// go before the component and the engine they were built on.
struct Table {
    engine::Engine engine { options() };
    std::unique_ptr<QQmlComponent> scene;
    std::unique_ptr<GamePages> pages;
    std::vector<BattleResult> report;

    static engine::EngineOptions options()
    {
        engine::EngineOptions options;
        options.showWindow = false;
        return options;
    }

    explicit Table(RumWorld& world)
    {
        scene = std::make_unique<QQmlComponent>(&engine.qml());
        scene->setData(QByteArrayLiteral("import QtQuick\n"
                                         "import \"qrc:/assets/scenes/game\"\n"
                                         "Item { width: 1280; height: 720;"
                                         " GamePanels { objectName: 'panelRoot';"
                                         " anchors.fill: parent } }"),
            QUrl());
        engine::Node root = engine::Node::create(*scene, engine.canvas(), QStringLiteral("pages"));
        pages = std::make_unique<GamePages>(root.child(QStringLiteral("panelRoot")), world);

        nlohmann::json comps = nlohmann::json::array();
        // The world outlives this object, and Google Benchmark may call a benchmark function
        // several times, so the avatars of an earlier table are dropped first.
        world.avats.clear();
        for (int i = 0; i < kPlayers; ++i) {
            // Ids run from 11 to 16; `buildSheet` counts the same way, so both have to change
            // together.
            const int id = 11 + i;
            comps.push_back({ { "id", id }, { "card", 0 } });
            world.avats[id]
                = std::make_shared<Avatar>(nlohmann::json { { "id", id }, { "uid", 500 + id },
                    { "name", "Player " + std::to_string(i) }, { "b_state", 3 }, { "turn", 6 } });
            // The scores cancel out: 200 for the first player against five times -40.
            report.push_back({ id, i == 0 ? 200 : -40, 0 });
        }
        world.room = std::make_shared<PointRoom>(nlohmann::json { { "id", 1 }, { "room_id", 4521 },
            { "state", 3 }, { "t_size", kPlayers }, { "joker", kJoker }, { "type", 1 },
            { "mode", 97 }, { "multi", 10 }, { "timer_cd", 20.0 }, { "comps", comps } });
    }

    // Feeds the page the end of one deal: the first player's finish, the other five hands, then
    // the report prepared in the constructor. Repeated calls send the same input to the same page.
    void buildSheet()
    {
        ResultPage& page = *pages->resultPage;
        page.onUserFinish(11, kHands[0]);
        for (int i = 1; i < kPlayers; ++i)
            page.onUserCommit(11 + i, kHands[i]);
        page.onBattleReport(report);
    }
};

// Times the build together with one engine step, since both stand inside the loop; creating the
// table is not counted.
void wholeSheetOfSix(benchmark::State& state)
{
    Table table(Constants::world());
    for (auto _ : state) {
        table.buildSheet();
        // The rows of the sheet before are deleted between frames.
        table.engine.step(1.0 / 60);
    }
}
BENCHMARK(wholeSheetOfSix)->Unit(benchmark::kMicrosecond);

// The sheet is built and opened before the loop, so only the repeated `update` calls are timed.
void idleFrameWithTheSheetOpen(benchmark::State& state)
{
    Table table(Constants::world());
    table.buildSheet();
    table.pages->resultPage->showCurrentDeal();
    table.pages->update(1.0 / 60); // the count-down's second is written once
    for (auto _ : state)
        table.pages->update(1.0 / 60);
}
BENCHMARK(idleFrameWithTheSheetOpen)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to precede the application object, which picks its platform plugin when constructed; a
    // value from the environment is overwritten.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    engine::Log::instance().setEcho(false);
    QTemporaryDir dir;
    // Both benchmarks take the world from `Constants`, so this comes before they run; the shutdown
    // comes after their tables, local to the benchmark functions, are gone.
    Constants::init({ .dataDir = dir.path(), .host = {} });
    Constants::i18n().Init(QStringLiteral("en"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Constants::shutdown();
    return 0;
}
