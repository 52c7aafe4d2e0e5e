// What the window renders at a six-seat Points table of the local backend's bots while nobody
// touches it: frames paced in real time as on a device, the scene graph rendering whenever the
// scene asks for it. The player does not move (the server plays his short turns for him), so
// the table only changes with the clock's second, the turn rings and the other players' moves.
// Reported apart: the frames rendered per second while the others play, and while it is the
// player's turn (the draw piles pulse then); and the time of each rendered frame from the start
// of its sync to the swap, median and p99.
//
// render_bench [--render_seconds=N] [Google Benchmark flags]
// (offscreen; under xvfb-run with QT_QPA_PLATFORM=xcb in a real X window)
#include "app/SandboxTable.h"
#include "bench/table/PlayingTable.h"
#include "engine/Engine.h"
#include "table/GameScene.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

int seconds = 20;

// The player stands still: the server plays his short turns for him, and never drops him.
SandboxSettings settings()
{
    SandboxSettings s = playingTable();
    s.turnTime = 2;
    s.maxTimeouts = 1000;
    return s;
}

double percentile(std::vector<double>& values, int percent)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * percent / 100)];
}

void stillTable(benchmark::State& state)
{
    SandboxTable table(settings());
    const QString failure = table.seat({ .mobile = "919822000092", .mode = 96, .players = 6 });
    if (!failure.isEmpty()) {
        state.SkipWithError(qPrintable(failure));
        return;
    }
    QQuickWindow& window = table.engine().window();
    window.show(); // as on a device: the scene graph renders the shown window
    table.frames(120); // the deal's motion settles
    const engine::Node drawGlow = table.scene()->root().find(u"view_table/back_close/back_glow"_s);

    std::vector<double> micros;
    QElapsedTimer frame;
    bool inFrame = false;
    const auto begin = QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window,
        [&] {
            frame.start();
            inFrame = true;
        },
        Qt::DirectConnection);
    int rendered = 0;
    const auto end = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            if (inFrame)
                micros.push_back(frame.nsecsElapsed() / 1000.0);
            inFrame = false;
            ++rendered;
        },
        Qt::DirectConnection);
    double othersTime = 0, ownTime = 0;
    int othersFrames = 0, ownFrames = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < seconds * 1000) {
            const bool own = drawGlow.isVisible();
            const qint64 before = clock.nsecsElapsed();
            rendered = 0;
            table.frames(1);
            const double spent = (clock.nsecsElapsed() - before) / 1e9;
            (own ? ownTime : othersTime) += spent;
            (own ? ownFrames : othersFrames) += rendered;
        }
        state.SetIterationTime(clock.elapsed() / 1000.0);
    }
    QObject::disconnect(begin);
    QObject::disconnect(end);
    state.counters["others_turn_fps"] = othersTime > 0 ? othersFrames / othersTime : 0;
    state.counters["own_turn_fps"] = ownTime > 0 ? ownFrames / ownTime : 0;
    if (micros.empty())
        return;
    state.counters["render_median_us"] = percentile(micros, 50);
    state.counters["render_p99_us"] = percentile(micros, 99);
}
BENCHMARK(stillTable)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--render_seconds=", 17) == 0)
            seconds = std::max(1, std::atoi(argv[i] + 17));
    // Offscreen unless told otherwise (under xvfb-run, QT_QPA_PLATFORM=xcb: a real X window).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
