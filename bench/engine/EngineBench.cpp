// The engine's cost per frame (Engine::step) with tweens running, and the element operations a
// screen does every frame. Offscreen; rendering is not part of step and is not measured.
#include "engine/Engine.h"
#include "engine/Geometry.h"
#include "engine/Log.h"
#include "engine/Tween.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <benchmark/benchmark.h>
#include <vector>

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

struct Table {
    Engine engine;
    std::unique_ptr<QQmlComponent> card;
    std::vector<Node> items;
    std::vector<Tween> tweens;

    Table()
        : engine(options())
    {
        card = std::make_unique<QQmlComponent>(&engine.qml());
        card->setData(QByteArrayLiteral("import QtQuick\n"
                                        "Image { width: 110; height: 154;"
                                        " sourceSize: Qt.size(110, 154);"
                                        " source: 'image://cards/2-1' }"),
            QUrl());
    }
    static EngineOptions options()
    {
        EngineOptions options;
        options.showWindow = false;
        return options;
    }
    void addItems(int count)
    {
        for (int i = 0; i < count; ++i)
            items.push_back(Node::create(*card, engine.canvas(), QStringLiteral("card")));
    }
    // Keeps every item moving, as the hand does while cards are dragged and laid out.
    void keepMoving()
    {
        tweens.resize(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            if (!tweens[i].isRunning()) {
                const double x = (tweens[i].isCompleted() ? -1 : 1) * (300.0 + double(i));
                tweens[i] = moveTo(items[i], { x, 50 }, 0.5);
            }
        }
    }
};

void stepWithTweens(benchmark::State& state)
{
    Table table;
    table.addItems(int(state.range(0)));
    table.keepMoving();
    for (auto _ : state) {
        table.engine.step(kFrame);
        state.PauseTiming();
        table.keepMoving();
        state.ResumeTiming();
    }
    state.counters["items"] = double(table.items.size());
}
BENCHMARK(stepWithTweens)->Arg(0)->Arg(14)->Arg(100)->Unit(benchmark::kMicrosecond);

// The hand's layout: 14 cards moved a fraction of the way each frame through Node, which
// writes with QQmlProperty (drops bindings)...
void layoutThroughNode(benchmark::State& state)
{
    Table table;
    table.addItems(14);
    double t = 0;
    for (auto _ : state) {
        t += 1;
        for (Node& card : table.items) {
            const QPointF at = card.position();
            card.setPosition(at + (QPointF(std::fmod(t, 100), 0) - at) * 0.3);
            card.setScale(1);
        }
    }
}
BENCHMARK(layoutThroughNode)->Unit(benchmark::kMicrosecond);

// ...and the same through the raw geometry functions the tweens use.
void layoutThroughGeometry(benchmark::State& state)
{
    Table table;
    table.addItems(14);
    double t = 0;
    for (auto _ : state) {
        t += 1;
        for (Node& card : table.items) {
            QQuickItem* item = card.item();
            const QPointF at = geometry::position(item);
            geometry::setPosition(item, at + (QPointF(std::fmod(t, 100), 0) - at) * 0.3);
            geometry::setScale(item, 1, 1);
        }
    }
}
BENCHMARK(layoutThroughGeometry)->Unit(benchmark::kMicrosecond);

void findPath(benchmark::State& state)
{
    Table table;
    table.addItems(50);
    Node canvas = table.engine.canvas();
    for (auto _ : state)
        benchmark::DoNotOptimize(canvas.find(QStringLiteral("card")));
}
BENCHMARK(findPath)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Log::instance().setEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
