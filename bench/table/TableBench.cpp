// The game scene's own work per frame (GameScene::update: the controller, the seats' rings,
// TableView::_Update with its layout and marks, and the element writes) at a six-seat Points
// table of the local backend's bots, with a card of the player's hand being dragged back and
// forth along the row (live reordering, so the marks are recomputed and synced again and
// again). Offscreen; rendering is not part of a frame's work and is not measured.
//
// Each benchmark reports the median and p99 of single frames in microseconds. The idle one also
// counts the element properties that changed per frame while nobody touches the table (the
// clock, the latency and the other players' moves as they arrive; TABLE_BENCH_WHAT=1 names them):
// the hand, the marks and the decks write nothing then.
#include "app/SandboxTable.h"
#include "bench/table/PlayingTable.h"
#include "registry/Constants.h"
#include "table/GameScene.h"
#include "table/TableView.h"
#include "world/RumWorld.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrame = 1.0 / 60;

// One player at a six-seat practice table against five bots, the hand dealt and shown.
class Table {
public:
    Table()
        : _table(playingTable())
    {
        const QString failure = _table.seat({ .mobile = "919822000091", .mode = 96, .players = 6 });
        ok = failure.isEmpty();
        if (!ok)
            fprintf(stderr, "%s\n", qPrintable(failure));
    }

    bool ok = false;

    GameScene* scene() const { return _table.scene(); }
    TableView* table() const { return _table.table(); }
    void frames(int count) { _table.frames(count); }

private:
    SandboxTable _table;
};

Table& table()
{
    static Table instance;
    return instance;
}

void report(benchmark::State& state, std::vector<double>& micros)
{
    std::sort(micros.begin(), micros.end());
    if (micros.empty())
        return;
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["max_us"] = micros.back();
}

// Every property of every element the scene's views write.
std::map<const QQuickItem*, std::vector<QVariant>> snapshot(QQuickItem* root)
{
    std::map<const QQuickItem*, std::vector<QVariant>> out;
    std::vector<QQuickItem*> todo { root };
    while (!todo.empty()) {
        QQuickItem* item = todo.back();
        todo.pop_back();
        std::vector<QVariant>& values = out[item];
        for (const char* name : { "x", "y", "z", "scale", "rotation", "opacity", "visible", "width",
                 "height", "text", "source", "color", "fill", "enabled" })
            values.push_back(item->property(name));
        for (QQuickItem* child : item->childItems())
            todo.push_back(child);
    }
    return out;
}

void dragFrame(benchmark::State& state)
{
    Table& t = table();
    if (!t.ok) {
        state.SkipWithError("the table did not deal");
        return;
    }
    TableView& view = *t.table();
    GameScene& scene = *t.scene();
    std::vector<double> micros;
    QElapsedTimer clock;
    // The player holds the first card and sweeps it along the whole row and back.
    view.handView = view.pokerViews.front().front();
    const QPointF root = view.cardRoot.position();
    double x = -500;
    double step = 12;
    int frames = 0;
    int recomputed = 0;
    for (auto _ : state) {
        x += step;
        if (x > 500 || x < -500)
            step = -step;
        view.handPosition = root + QPointF(x, 0);
        const auto arrangement = view.packCodes();
        clock.start();
        scene.update(kFrame);
        const double us = clock.nsecsElapsed() / 1000.0;
        state.SetIterationTime(us / 1e6);
        micros.push_back(us);
        // A reorder recomputes the marks and syncs at the end of the same frame or the next.
        recomputed += view.packCodes() != arrangement ? 1 : 0;
        if (++frames % 20 == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 0);
    }
    view.handView = nullptr;
    view.handPosition = QPointF();
    state.counters["reorders"] = recomputed;
    state.counters["room_state"] = Constants::world().room ? Constants::world().room->state() : -1;
    report(state, micros);
}
BENCHMARK(dragFrame)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

void idleFrame(benchmark::State& state)
{
    Table& t = table();
    if (!t.ok) {
        state.SkipWithError("the table did not deal");
        return;
    }
    GameScene& scene = *t.scene();
    t.frames(120); // everything settles
    std::vector<double> micros;
    QElapsedTimer clock;
    double changed = 0;
    int measured = 0;
    for (auto _ : state) {
        const auto before = snapshot(scene.root().item());
        clock.start();
        scene.update(kFrame);
        const double us = clock.nsecsElapsed() / 1000.0;
        state.SetIterationTime(us / 1e6);
        micros.push_back(us);
        const auto after = snapshot(scene.root().item());
        for (const auto& [item, values] : after) {
            const auto found = before.find(item);
            if (found == before.end()) {
                ++changed;
                continue;
            }
            for (std::size_t i = 0; i < values.size(); ++i)
                if (values[i] != found->second[i]) {
                    ++changed;
                    if (qEnvironmentVariableIsSet("TABLE_BENCH_WHAT"))
                        fprintf(stderr, "changed %s.%zu\n", qPrintable(item->objectName()), i);
                }
        }
        ++measured;
    }
    state.counters["changed_per_frame"] = changed / std::max(1, measured);
    state.counters["room_state"] = Constants::world().room ? Constants::world().room->state() : -1;
    report(state, micros);
}
BENCHMARK(idleFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
