// Start-up of the app next to the smallest Qt Quick window program, in one run, all offscreen
// and against one sandbox process: the time from starting the process to the first frame of
// the empty window, of the login scene (no stored sign-in) and of the lobby (a signed-in player:
// the start-up refreshes the stored token and goes straight there), and the resident memory a
// moment after each; and the resident memory at a 6-seat Points table with the sandbox's bots
// (a signed-in player's autoplay seats itself; read a moment after the first dealt hand shows). A
// row's Time is the mean over its runs (manual time); its counter is the median resident set. A
// summary at the end compares the app with the empty window against the targets: the sign-in
// scene's first frame within 2.0 times the empty window's and the lobby's within 2.5 times, and
// at most 55 MiB resident at sign-in and 63 MiB in the lobby.
//
// startup_bench [--startup_runs=N] [Google Benchmark flags]
#include "bench/hub/RestSignIn.h"
#include "bench/hub/SandboxProcess.h"
#include "bench/startup/ChildRun.h"
#include "engine/CardPictures.h"
#include "engine/CommonPictures.h"
#include "engine/PainterImageProvider.h"
#include "registry/Constants.h"
#include "tests/net/TaskRunner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr const char* kMobileNo = "919812345672";
// Each table run seats a player of its own, so that no run finds the last one's seat held.
constexpr const char* kTableMobilePrefix = "9198123457";
constexpr const char* kPinCode = "123456"; // the sandbox's default PIN setting
// How long after the first frame the resident memory is read: the scene's first requests
// and pictures are in by then.
constexpr int kSettleMs = 500;

// The sandbox's table timers, short so that a table deals within moments of the player
// sitting down; the bots still think as long as at a real table.
const QStringList kFastTable { QStringLiteral("--bot-wait"), QStringLiteral("0.3"),
    QStringLiteral("--count-down"), QStringLiteral("0.5"), QStringLiteral("--deal-time"),
    QStringLiteral("0"), QStringLiteral("--deal-time-no-toss"), QStringLiteral("0") };

struct Setup {
    QString origin;
    QString signedOutDir;
    QString signedInDir;
    std::vector<QString> tableDirs; // one signed-in player per table run
};
Setup setup;
int runs = 5;
std::map<std::string, std::vector<ChildRun>> results;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double medianOf(const std::string& name, double ChildRun::*field)
{
    std::vector<double> values;
    for (const ChildRun& run : results[name])
        values.push_back(run.*field);
    return median(values);
}

void runChild(benchmark::State& state, const std::string& name, const QString& program,
    const std::function<QStringList(int run)>& arguments, const QString& marker)
{
    int index = 0;
    for (auto _ : state) {
        QString error;
        const auto run = runToMarker(program, arguments(index++), marker, kSettleMs, error);
        if (!run) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        state.SetIterationTime(run->milliseconds / 1000.0);
        results[name].push_back(*run);
    }
    state.counters["rss_MiB"] = medianOf(name, &ChildRun::residentMiB);
}

std::function<QStringList(int)> appArguments(const QString& dataDir)
{
    // --verbose: the app's log lines, which mark its scene steps, also go to standard error.
    return [dataDir](int) {
        return QStringList { QStringLiteral("--server"), setup.origin, QStringLiteral("--data-dir"),
            dataDir, QStringLiteral("--verbose") };
    };
}

void BM_EmptyQuickWindow(benchmark::State& state)
{
    runChild(
        state, "empty", QStringLiteral(STARTUP_EMPTY_WINDOW), [](int) { return QStringList {}; },
        QStringLiteral("first frame"));
}

void BM_AppToLoginScene(benchmark::State& state)
{
    runChild(state, "login", QStringLiteral(STARTUP_APP), appArguments(setup.signedOutDir),
        QStringLiteral("first frame of scene login"));
}

void BM_AppToLobbySignedIn(benchmark::State& state)
{
    runChild(state, "lobby", QStringLiteral(STARTUP_APP), appArguments(setup.signedInDir),
        QStringLiteral("first frame of scene hall"));
}

// The autoplay writes "deal 1: hand ..." once it has read the first dealt hand off the table.
void BM_AppAtSixSeatTable(benchmark::State& state)
{
    const auto arguments = [](int run) {
        return appArguments(setup.tableDirs.at(static_cast<size_t>(run)))(run)
            + QStringList { QStringLiteral("--autoplay"), QStringLiteral("--seats"),
                  QStringLiteral("6"), QStringLiteral("--variant"), QStringLiteral("points") };
    };
    runChild(state, "table", QStringLiteral(STARTUP_APP), arguments, QStringLiteral("deal 1: "));
}

// Bytes of every card picture drawn once at its design size (32-bit pixels).
double cardPicturesMiB()
{
    engine::PainterImageProvider cards(QStringLiteral("cards"));
    engine::addCardPictures(cards);
    double bytes = 0;
    for (const QString& name : cards.names()) {
        QSize size;
        cards.requestImage(name, &size, {});
        bytes += 4.0 * size.width() * size.height();
    }
    return bytes / (1024.0 * 1024.0);
}

// Milliseconds to draw the pictures the login scene shows first (in this process, the same
// drawing code): its felt and its fan of cards at the sizes the scene asks for.
double loginPicturesMs()
{
    engine::PainterImageProvider common(QStringLiteral("common"));
    engine::addCommonPictures(common);
    engine::PainterImageProvider cards(QStringLiteral("cards"));
    engine::addCardPictures(cards);
    std::vector<double> samples;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer clock;
        clock.start();
        QSize size;
        common.requestImage(QStringLiteral("table_felt"), &size, QSize(1280, 720));
        for (const char* card : { "2-9", "2-10", "2-11", "2-12", "1-1", "3-1", "0-1", "joker-15" })
            cards.requestImage(QString::fromLatin1(card), &size, QSize(120, 168));
        samples.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return median(samples);
}

// A data folder holding a signed-in player's access token, as the app stores it.
bool storeSignIn(const QString& dataDir, const std::string& mobileNo, QString& error)
{
    auto token = runTask(signInWithPin(setup.origin, mobileNo, kPinCode), 30000);
    if (!token.value) {
        error = QStringLiteral("cannot sign in: ")
            + QString::fromStdString(token.error.value_or("timed out"));
        return false;
    }
    Constants::init({ .dataDir = dataDir, .host = {} });
    Constants::updateAccessToken(*token.value);
    Constants::shutdown();
    return true;
}

// The median of each scene step of the runs of `name`, in the order the app took them.
void printSteps(const char* title, const std::string& name)
{
    std::vector<QString> order;
    std::map<QString, std::vector<double>> times;
    for (const ChildRun& run : results[name]) {
        for (const auto& [step, ms] : run.steps) {
            if (!times.contains(step))
                order.push_back(step);
            times[step].push_back(ms);
        }
    }
    std::printf("  %s:", title);
    for (const QString& step : order)
        std::printf(" %s %.0f ms;", qPrintable(step), median(times[step]));
    std::printf("\n");
}

void summarise()
{
    const double empty = medianOf("empty", &ChildRun::milliseconds);
    const double login = medianOf("login", &ChildRun::milliseconds);
    const double lobby = medianOf("lobby", &ChildRun::milliseconds);
    const double emptyMiB = medianOf("empty", &ChildRun::residentMiB);
    const double loginMiB = medianOf("login", &ChildRun::residentMiB);
    const double lobbyMiB = medianOf("lobby", &ChildRun::residentMiB);
    const double tableMiB = medianOf("table", &ChildRun::residentMiB);
    constexpr double kLoginRatio = 2.0;
    constexpr double kLobbyRatio = 2.5;
    constexpr double kLoginMiB = 55;
    constexpr double kLobbyMiB = 63;
    // A row left out (--benchmark_filter) has no runs and no verdict.
    const auto verdict = [](double value, double limit) {
        return value <= 0 ? "not run" : value <= limit ? "met" : "MISSED";
    };
    std::printf("\nmedians of %d runs each (offscreen, software renderer)\n", runs);
    std::printf(
        "  empty Qt Quick window: first frame %7.1f ms, resident %6.1f MiB\n", empty, emptyMiB);
    std::printf("  app, login scene:      first frame %7.1f ms (%.2fx), resident %6.1f MiB\n",
        login, empty > 0 ? login / empty : 0, loginMiB);
    std::printf("  app, lobby signed in:  first frame %7.1f ms (%.2fx), resident %6.1f MiB\n",
        lobby, empty > 0 ? lobby / empty : 0, lobbyMiB);
    std::printf("  app, 6-seat table dealt: resident %6.1f MiB\n", tableMiB);
    std::printf("  start-up targets: login %.1fx %s, lobby %.1fx %s\n", kLoginRatio,
        verdict(login, kLoginRatio * empty), kLobbyRatio, verdict(lobby, kLobbyRatio * empty));
    std::printf("  memory targets: login %.0f MiB %s, lobby %.0f MiB %s\n", kLoginMiB,
        verdict(loginMiB, kLoginMiB), kLobbyMiB, verdict(lobbyMiB, kLobbyMiB));
    printSteps("login steps", "login");
    printSteps("lobby steps", "lobby");
    std::printf("  resident, own / mapped files: empty %.1f / %.1f, login %.1f / %.1f, "
                "lobby %.1f / %.1f, table %.1f / %.1f MiB\n",
        medianOf("empty", &ChildRun::anonymousMiB), medianOf("empty", &ChildRun::fileMiB),
        medianOf("login", &ChildRun::anonymousMiB), medianOf("login", &ChildRun::fileMiB),
        medianOf("lobby", &ChildRun::anonymousMiB), medianOf("lobby", &ChildRun::fileMiB),
        medianOf("table", &ChildRun::anonymousMiB), medianOf("table", &ChildRun::fileMiB));
    std::printf(
        "  of which drawing the login scene's felt and card fan: %.1f ms\n", loginPicturesMs());
    std::printf("  every card picture drawn at its design size: %.1f MiB\n", cardPicturesMiB());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--startup_runs=", 15) == 0)
            runs = std::max(1, std::atoi(argv[i] + 15));
    }
    benchmark::Initialize(&argc, argv);

    SandboxProcess sandbox(QStringLiteral(STARTUP_SANDBOX));
    QString error;
    if (!sandbox.start(&error, kFastTable)) {
        std::fprintf(stderr, "startup_bench: %s\n", qPrintable(error));
        return 1;
    }
    setup.origin = sandbox.origin();
    QTemporaryDir signedOut;
    QTemporaryDir signedInFolder;
    setup.signedOutDir = signedOut.path();
    setup.signedInDir = signedInFolder.path();
    std::vector<std::unique_ptr<QTemporaryDir>> tableDirs;
    bool signedIn = storeSignIn(setup.signedInDir, kMobileNo, error);
    for (int i = 0; signedIn && i < runs; ++i) {
        tableDirs.push_back(std::make_unique<QTemporaryDir>());
        setup.tableDirs.push_back(tableDirs.back()->path());
        signedIn = storeSignIn(setup.tableDirs.back(),
            kTableMobilePrefix + QStringLiteral("%1").arg(i, 2, 10, QChar(u'0')).toStdString(),
            error);
    }
    if (!signedIn) {
        std::fprintf(stderr, "startup_bench: %s\n", qPrintable(error));
        return 1;
    }

    for (const auto& [name, function] : { std::pair { "EmptyQuickWindow", &BM_EmptyQuickWindow },
             std::pair { "AppToLoginScene", &BM_AppToLoginScene },
             std::pair { "AppToLobbySignedIn", &BM_AppToLobbySignedIn },
             std::pair { "AppAtSixSeatTable", &BM_AppAtSixSeatTable } }) {
        benchmark::RegisterBenchmark(name, function)
            ->Iterations(runs)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    summarise();
    benchmark::Shutdown();
    return 0;
}
