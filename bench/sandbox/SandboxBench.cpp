// Plays N bot-only Points tables for six (practice, the sandbox's default game settings, 1x
// speed) in one in-process sandbox, for each N of a rising list, and prints per N: the table
// events run, how late they ran (from the moment an event was due to the moment its messages
// had been handed to the connections), how many were over 50 ms, and the CPU the hub used.
// Tables open spread over a ramp, as players would arrive, and are measured after it.
//
//   sandbox_bench [--tables 250,500,1000,2000,4000] [--ramp 10] [--seconds 30]
#include "sandbox/GameServer.h"
#include "sandbox/RoomDirectory.h"
#include "sandbox/RoomSpec.h"
#include "sandbox/Sandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figures {
    int tables = 0;
    RoomDirectory::Lateness lateness;
    double cpuShare = 0; // of one core
};

Figures measure(int tables, double ramp, double seconds)
{
    QTemporaryDir dir;
    SandboxSettings settings;
    settings.port = 0;
    settings.db = QDir(dir.path()).filePath(QStringLiteral("bench.db"));
    Sandbox sandbox(settings);
    sandbox.start();
    const auto roomSpec = RoomSpec::find(sandbox.gameConfig(), 1, 6 * 16);
    RoomDirectory& rooms = sandbox.battle().rooms();

    // Spread over the ramp, in slices of 10 ms.
    QElapsedTimer clock;
    clock.start();
    int opened = 0;
    while (opened < tables) {
        const int due = std::min(tables,
            static_cast<int>(tables * (static_cast<double>(clock.elapsed()) / 1000 / ramp)) + 1);
        for (; opened < due; ++opened)
            rooms.openBotTable(*roomSpec, sandbox.origin());
        runFor(0.01);
    }
    rooms.resetLateness();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds);
    Figures f;
    f.tables = tables;
    f.lateness = rooms.lateness();
    f.cpuShare = (cpuSeconds() - cpuBefore) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
    return f;
}

std::vector<int> parseList(const QString& text)
{
    std::vector<int> out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.push_back(part.toInt());
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The sandbox logs every table it opens; the figures are what this program prints.
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    std::vector<int> counts = { 250, 500, 1000, 2000, 4000 };
    double ramp = 10, seconds = 30;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--tables"))
            counts = parseList(args[i + 1]);
        else if (args[i] == QStringLiteral("--ramp"))
            ramp = args[i + 1].toDouble();
        else if (args[i] == QStringLiteral("--seconds"))
            seconds = args[i + 1].toDouble();
    }
    std::printf(
        "bot-only Points tables for 6, 1x speed, %.0f s ramp, %.0f s measured\n", ramp, seconds);
    std::printf("%8s %10s %10s %10s %10s %8s\n", "tables", "events", "mean ms", "max ms", ">50 ms",
        "CPU %");
    int within = 0;
    for (const int n : counts) {
        const Figures f = measure(n, ramp, seconds);
        const auto& l = f.lateness;
        std::printf("%8d %10llu %10.2f %10.2f %10llu %8.1f\n", f.tables,
            static_cast<unsigned long long>(l.events), l.events ? l.totalMs / l.events : 0.0,
            l.maxMs, static_cast<unsigned long long>(l.over50ms), f.cpuShare * 100);
        std::fflush(stdout);
        if (l.over50ms > 0)
            break;
        within = n;
    }
    std::printf("largest count with every event within 50 ms: %d tables\n", within);
    return 0;
}
