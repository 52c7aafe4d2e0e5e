// The CPU the app spends on a whole game: a 2-seat practice Points game played by the app's own
// autoplay (rummy --autoplay) against a rummy-sandbox process with short table timers and a fixed
// seed, both fresh each run, so that each run plays the same game. Beside each game runs the
// smallest Qt Quick window program (empty_window), open for the same wall time.
// Per run: the wall time, the user and system CPU seconds of the whole process (the kernel's
// account once it has ended), and of the part from the first dealt hand on. At the end: medians
// and ranges over the runs, and the CPU of the app's threads by name half a second or less
// before the game's end (threads that ended before then are counted in the process's total
// only).
//
// The children run offscreen unless QT_QPA_PLATFORM says otherwise: under xvfb-run with
// QT_QPA_PLATFORM=xcb they render into a real X window.
//
// game_cpu_bench [--game_runs=N] [--app=PATH]   (PATH: another build of the app, to compare)
#include "bench/hub/SandboxProcess.h"
#include "bench/table/ChildCpu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

constexpr int kGameTimeoutMs = 240000;
constexpr unsigned long kPollMs = 20;
constexpr int kThreadPolls = 25; // the threads are looked at every 25th poll

// Short waits around the deal; bots that think for a second or two; a fixed seed.
const QStringList kShortTable { QStringLiteral("--bot-wait"), QStringLiteral("0.3"),
    QStringLiteral("--count-down"), QStringLiteral("0.5"), QStringLiteral("--deal-time"),
    QStringLiteral("0"), QStringLiteral("--deal-time-no-toss"), QStringLiteral("0"),
    QStringLiteral("--think-min"), QStringLiteral("1"), QStringLiteral("--think-max"),
    QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("7") };

struct Run {
    double wallSeconds = 0;
    CpuTimes app; // the whole process
    CpuTimes table; // from the first dealt hand to the end
    CpuTimes empty; // the empty window for the same wall time
    std::map<QString, CpuTimes> threads; // the app's, at the game's end
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// "median (lowest-highest)" of one figure over the runs.
QString spread(const std::vector<Run>& runs, double (*figure)(const Run&))
{
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(figure(run));
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return QStringLiteral("%1 s (%2-%3)")
        .arg(median(values), 0, 'f', 2)
        .arg(*low, 0, 'f', 2)
        .arg(*high, 0, 'f', 2);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString appProgram = QStringLiteral(GAME_CPU_APP);

bool playGame(const QString& origin, Run& run, QString& error)
{
    QTemporaryDir data;
    const QString out = data.filePath(QStringLiteral("autoplay.out"));
    const QString err = data.filePath(QStringLiteral("autoplay.err"));
    // The empty window beside the game, for the same wall time.
    ChildCpu empty;
    if (!empty.start(QStringLiteral(GAME_CPU_EMPTY_WINDOW), {},
            data.filePath(QStringLiteral("empty.out")), data.filePath(QStringLiteral("empty.err")),
            error))
        return false;
    ChildCpu app;
    QElapsedTimer clock;
    clock.start();
    if (!app.start(appProgram,
            { QStringLiteral("--server"), origin, QStringLiteral("--data-dir"), data.path(),
                QStringLiteral("--autoplay"), QStringLiteral("--games"), QStringLiteral("1"),
                QStringLiteral("--seats"), QStringLiteral("2"), QStringLiteral("--variant"),
                QStringLiteral("points") },
            out, err, error))
        return false;
    bool dealt = false;
    bool played = false;
    int polls = 0;
    CpuTimes atDeal;
    while (!app.hasEnded()) {
        if (clock.elapsed() > kGameTimeoutMs) {
            error = QStringLiteral("the game did not end within %1 s").arg(kGameTimeoutMs / 1000);
            return false;
        }
        const QByteArray lines = readAll(out);
        if (!dealt && lines.contains("deal 1: ")) {
            dealt = true;
            atDeal = app.running();
        }
        // The last look before the game's end: the process ends soon after its last line.
        if (!played && polls++ % kThreadPolls == 0)
            run.threads = app.threads();
        played = played || lines.contains("autoplay: ");
        QThread::msleep(kPollMs);
    }
    run.wallSeconds = static_cast<double>(clock.elapsed()) / 1000.0;
    empty.terminate();
    run.empty = empty.ended();
    run.app = app.ended();
    run.table = run.app - atDeal;
    if (app.exitCode() != 0 || !dealt) {
        error = QStringLiteral("the autoplay ended with %1:\n%2%3")
                    .arg(app.exitCode())
                    .arg(QString::fromUtf8(readAll(out).right(2000)),
                        QString::fromUtf8(readAll(err).right(2000)));
        return false;
    }
    return true;
}

void printSummary(const std::vector<Run>& runs)
{
    std::printf("\nmedians of %zu runs (lowest-highest)\n", runs.size());
    std::printf("  wall time per game:      %s\n",
        qPrintable(spread(runs, [](const Run& r) { return r.wallSeconds; })));
    std::printf("  app CPU per game:        %s: user %s, system %s, system share %.0f %%\n",
        qPrintable(spread(runs, [](const Run& r) { return r.app.total(); })),
        qPrintable(spread(runs, [](const Run& r) { return r.app.user; })),
        qPrintable(spread(runs, [](const Run& r) { return r.app.system; })), 100.0 * median([&] {
            std::vector<double> shares;
            for (const Run& run : runs)
                shares.push_back(run.app.system / std::max(run.app.total(), 1e-9));
            return shares;
        }()));
    std::printf("  of which at the table:   %s: user %s, system %s\n",
        qPrintable(spread(runs, [](const Run& r) { return r.table.total(); })),
        qPrintable(spread(runs, [](const Run& r) { return r.table.user; })),
        qPrintable(spread(runs, [](const Run& r) { return r.table.system; })));
    std::printf("  empty window, same time: %s: user %s, system %s\n",
        qPrintable(spread(runs, [](const Run& r) { return r.empty.total(); })),
        qPrintable(spread(runs, [](const Run& r) { return r.empty.user; })),
        qPrintable(spread(runs, [](const Run& r) { return r.empty.system; })));
    std::printf("  app threads at the game's end (median user + system):");
    std::map<QString, std::vector<double>> byName;
    for (const Run& run : runs)
        for (const auto& [name, times] : run.threads)
            byName[name].push_back(times.total());
    for (const auto& [name, values] : byName)
        std::printf(" %s %.2f s;", qPrintable(name), median(values));
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    int games = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--game_runs=", 12) == 0) {
            games = std::max(1, std::atoi(argv[i] + 12));
        } else if (std::strncmp(argv[i], "--app=", 6) == 0) {
            appProgram = QString::fromLocal8Bit(argv[i] + 6);
        } else {
            std::fprintf(stderr, "usage: game_cpu_bench [--game_runs=N] [--app=PATH]\n");
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);

    QString error;
    std::printf("a 2-seat practice Points game by the autoplay of %s, sandbox %s; platform %s\n",
        qPrintable(appProgram), qPrintable(kShortTable.join(u' ')),
        qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("%4s %8s %22s %22s %22s %8s\n", "run", "wall s", "app user + system s",
        "at table user + sys s", "empty user + system s", "app CPU");
    std::vector<Run> runs;
    for (int i = 1; i <= games; ++i) {
        Run run;
        // A fresh sandbox each run: the same seed deals the same game.
        SandboxProcess sandbox(QStringLiteral(GAME_CPU_SANDBOX));
        if (!sandbox.start(&error, kShortTable) || !playGame(sandbox.origin(), run, error)) {
            std::fprintf(stderr, "game_cpu_bench: run %d: %s\n", i, qPrintable(error));
            return 1;
        }
        std::printf("%4d %8.1f %10.2f + %9.2f %10.2f + %9.2f %10.2f + %9.2f %7.0f%%\n", i,
            run.wallSeconds, run.app.user, run.app.system, run.table.user, run.table.system,
            run.empty.user, run.empty.system, 100 * run.app.total() / run.wallSeconds);
        std::fflush(stdout);
        runs.push_back(std::move(run));
    }
    printSummary(runs);
    return 0;
}
