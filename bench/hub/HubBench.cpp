// Invocation round trips against the sandbox's game hub: the project's hub client next to the
// official SignalR JavaScript client, over the same sequence against the same sandbox process.
// Each client connects and signs in with "login" once, runs an uncounted warm-up, then the
// counted "heartbeat" invocations one at a time. A row's Time is the mean round trip (manual
// time fed from the collected samples; its CPU column means nothing); its counters give round
// trips per second over the whole sequence, the median and p99 round trip, the client process's
// CPU time per round trip and the time to connect and sign in. A summary line at the end
// compares the two. Then the two clients run in pairs, one right after the other (which one
// goes first alternates from pair to pair, so that neither always meets a fresher sandbox), and
// each pair's client CPU per round trip is printed with the median of the pairs' ratios.
//
// hub_bench [--hub_round_trips=N] [--hub_warmup=N] [--hub_pairs=N] [Google Benchmark flags]
#include "bench/hub/JsClientRun.h"
#include "bench/hub/OurClientRun.h"
#include "bench/hub/RestSignIn.h"
#include "bench/hub/SandboxProcess.h"
#include "core/util/EventDispatcher.h"
#include "tests/net/TaskRunner.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kRunTimeoutMs = 60000;
constexpr const char* kMobileNo = "919812345671";
constexpr const char* kPinCode = "123456"; // the sandbox's default PIN setting

struct Bench {
    QString hubUrl;
    std::string token;
    // The JavaScript client reaches its steady pace (after the JIT) within about 3000 calls.
    int warmup = 3000;
    int roundTrips = 2000;
    int pairs = 5;
    std::optional<RoundTrips> ours;
    bool oursFailed = false;
    std::optional<RoundTrips> js;
    QString jsError;
};

void report(benchmark::State& state, const RoundTrips& trips)
{
    std::size_t i = 0;
    for (auto _ : state)
        state.SetIterationTime(trips.samplesUs[i++] / 1e6);
    state.counters["round_trips_per_s"] = trips.perSecond();
    state.counters["rtt_median_us"] = trips.medianUs();
    state.counters["rtt_p99_us"] = trips.percentileUs(0.99);
    state.counters["connect_ms"] = trips.connectMs;
    state.counters["client_cpu_us"] = trips.cpuUsPerRoundTrip();
}

void ourClient(benchmark::State& state, Bench& bench)
{
    OurClientRun run(bench.hubUrl, bench.token, bench.warmup, bench.roundTrips);
    auto outcome = runTask(run.run(), kRunTimeoutMs);
    if (!outcome.value) {
        std::string message = "our client failed: " + outcome.error.value_or("timed out");
        for (const std::string& line : run.log())
            message += "\n  " + line;
        state.SkipWithError(message.c_str());
        bench.oursFailed = true;
        return;
    }
    bench.ours = std::move(outcome.value);
    state.SetLabel("rummy_hub");
    report(state, *bench.ours);
}

void jsClient(benchmark::State& state, Bench& bench)
{
    const JsClientRun run(QString::fromUtf8(HUB_BENCH_SCRIPT),
        JsModules(
            QString::fromUtf8(HUB_BENCH_JS_PREFIX), QString::fromUtf8(HUB_BENCH_JS_LOCK_DIR)));
    bench.js = run.run(bench.hubUrl, bench.token, bench.warmup, bench.roundTrips, &bench.jsError);
    if (!bench.js) {
        const std::string message
            = "official JS client not measured: " + bench.jsError.toStdString();
        state.SkipWithError(message.c_str());
        return;
    }
    state.SetLabel((QStringLiteral("@microsoft/signalr ") + run.version()).toStdString().c_str());
    report(state, *bench.js);
    if (bench.ours)
        state.counters["ours_per_js"] = bench.ours->perSecond() / bench.js->perSecond();
}

std::optional<RoundTrips> runOurs(const Bench& bench)
{
    OurClientRun run(bench.hubUrl, bench.token, bench.warmup, bench.roundTrips);
    return runTask(run.run(), kRunTimeoutMs).value;
}

std::optional<RoundTrips> runJs(const Bench& bench)
{
    const JsClientRun run(QString::fromUtf8(HUB_BENCH_SCRIPT),
        JsModules(
            QString::fromUtf8(HUB_BENCH_JS_PREFIX), QString::fromUtf8(HUB_BENCH_JS_LOCK_DIR)));
    QString error;
    return run.run(bench.hubUrl, bench.token, bench.warmup, bench.roundTrips, &error);
}

void printPairs(const Bench& bench)
{
    if (!bench.ours || !bench.js || bench.pairs <= 0)
        return;
    std::printf("\nclient CPU per round trip, ours next to the official JS client, in pairs:\n");
    std::vector<double> ratios;
    for (int pair = 1; pair <= bench.pairs; ++pair) {
        const bool oursFirst = pair % 2 == 1;
        std::optional<RoundTrips> ours = oursFirst ? runOurs(bench) : std::nullopt;
        const std::optional<RoundTrips> js = runJs(bench);
        if (!oursFirst)
            ours = runOurs(bench);
        if (!ours || !js) {
            std::printf("  pair %d: not measured (a client failed)\n", pair);
            continue;
        }
        const double ratio = ours->cpuUsPerRoundTrip() / js->cpuUsPerRoundTrip();
        ratios.push_back(ratio);
        std::printf("  pair %d (%s first): ours %.1f us, JS %.1f us, ours / JS %.2fx; "
                    "median round trip ours %.1f us, JS %.1f us\n",
            pair, oursFirst ? "ours" : "JS", ours->cpuUsPerRoundTrip(), js->cpuUsPerRoundTrip(),
            ratio, ours->medianUs(), js->medianUs());
    }
    if (ratios.empty())
        return;
    std::sort(ratios.begin(), ratios.end());
    std::printf("  median of %zu pairs: ours / JS client CPU per round trip %.2fx (target 0.5x: "
                "%s)\n",
        ratios.size(), ratios[ratios.size() / 2],
        ratios[ratios.size() / 2] <= 0.5 ? "met" : "MISSED");
}

void printSummary(const Bench& bench)
{
    const auto figures = [](const RoundTrips& t) {
        return QStringLiteral("%1 round trips/s, median %2 us, p99 %3 us, client CPU %4 us each")
            .arg(t.perSecond(), 0, 'f', 0)
            .arg(t.medianUs(), 0, 'f', 1)
            .arg(t.percentileUs(0.99), 0, 'f', 1)
            .arg(t.cpuUsPerRoundTrip(), 0, 'f', 1);
    };
    std::printf("\nhub round trips (\"heartbeat\", sequential, %d counted after %d warm-up):\n",
        bench.roundTrips, bench.warmup);
    std::printf(
        "  ours:        %s\n", bench.ours ? qPrintable(figures(*bench.ours)) : "not measured");
    if (bench.js)
        std::printf("  official JS: %s\n", qPrintable(figures(*bench.js)));
    else
        std::printf("  official JS: not measured (%s)\n",
            bench.jsError.isEmpty() ? "not run" : qPrintable(bench.jsError));
    if (bench.ours && bench.js) {
        std::printf(
            "  ours / JS:   %.2fx the round trips per second, %.2fx the median round trip\n",
            bench.ours->perSecond() / bench.js->perSecond(),
            bench.ours->medianUs() / bench.js->medianUs());
    }
}

// Takes `--name=N` out of the arguments; false when it is there but not a positive number.
bool takeCount(int& argc, char** argv, const char* name, int& value)
{
    const std::size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], name, length) != 0 || argv[i][length] != '=')
            continue;
        bool ok = false;
        value = QByteArray(argv[i] + length + 1).toInt(&ok);
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        return ok && value > 0;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    useQtEventDispatcher(); // as the app does
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Bench bench;
    if (!takeCount(argc, argv, "--hub_round_trips", bench.roundTrips)
        || !takeCount(argc, argv, "--hub_warmup", bench.warmup)
        || !takeCount(argc, argv, "--hub_pairs", bench.pairs)) {
        std::fprintf(stderr,
            "hub_bench: --hub_round_trips, --hub_warmup and --hub_pairs take a positive "
            "number\n");
        return 2;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    SandboxProcess sandbox(QString::fromUtf8(HUB_BENCH_SANDBOX));
    QString error;
    if (!sandbox.start(&error)) {
        std::fprintf(stderr, "hub_bench: %s\n", qPrintable(error));
        return 1;
    }
    auto token = runTask(signInWithPin(sandbox.origin(), kMobileNo, kPinCode), kRunTimeoutMs);
    if (!token.value) {
        std::fprintf(
            stderr, "hub_bench: cannot sign in: %s\n", token.error.value_or("timed out").c_str());
        return 1;
    }
    bench.hubUrl = sandbox.origin() + QStringLiteral("/pvp/battle");
    bench.token = *token.value;

    benchmark::RegisterBenchmark("hub_roundtrip/ours", ourClient, std::ref(bench))
        ->Iterations(bench.roundTrips)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("hub_roundtrip/official_js", jsClient, std::ref(bench))
        ->Iterations(bench.roundTrips)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary(bench);
    printPairs(bench);
    // The JavaScript client missing is reported above, not a failure of this program.
    return bench.oursFailed ? 1 : 0;
}
