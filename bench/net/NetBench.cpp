// What the REST transport and the debug log cost on hostile input: a reply that never ends
// (the time to refuse it and the memory the process reached meanwhile), and log lines from a
// typical one to a 64 MB one (the time to make each safe).
#include "core/Config.h"
#include "engine/Log.h"
#include "net/HttpUtils.h"
#include "tests/net/RecordingServer.h"
#include "tests/net/TaskRunner.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// The process's peak resident memory so far, in MB.
double peakResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void BM_EndlessReplyRefused(benchmark::State& state)
{
    RecordingServer server;
    server.setResponder([](const RecordedRequest&) {
        CannedReply reply = CannedReply::json({});
        reply.endless = true;
        return reply;
    });
    Config::baseUrl = server.origin().toStdString() + "/api";
    for (auto _ : state) {
        const auto outcome = runTask(HttpUtils::Send("game/config/get", "GET"), 60000);
        if (!outcome.error)
            state.SkipWithError("the endless reply was taken");
    }
    state.counters["peak_rss_mb"] = peakResidentMb();
}
BENCHMARK(BM_EndlessReplyRefused)->Unit(benchmark::kMillisecond)->Iterations(5);

// A 64 MB reply with the cap as it is, then with the cap lifted for comparison (run after the
// capped ones: the peak is the process's so far, and includes the server's own copies of the
// body, about 128 MB, since the server runs in this process).
void BM_LargeReply(benchmark::State& state)
{
    static const QByteArray body(64 << 20, ' ');
    RecordingServer server;
    server.setResponder([](const RecordedRequest&) { return CannedReply::json(body); });
    Config::baseUrl = server.origin().toStdString() + "/api";
    const qint64 cap = HttpUtils::MaxReplyBytes;
    if (state.range(0) == 0)
        HttpUtils::MaxReplyBytes = qint64(1) << 40;
    for (auto _ : state)
        benchmark::DoNotOptimize(runTask(HttpUtils::Send("game/config/get", "GET"), 60000));
    HttpUtils::MaxReplyBytes = cap;
    state.counters["peak_rss_mb"] = peakResidentMb();
    state.SetLabel(state.range(0) ? "capped" : "uncapped");
}
BENCHMARK(BM_LargeReply)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LogClean(benchmark::State& state)
{
    QString line = QStringLiteral("{\"status\":\"success\",\"country\":\"India\"}\n");
    while (line.size() < state.range(0))
        line += line;
    line.truncate(qsizetype(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Log::clean(line));
    state.SetLabel(std::to_string(state.range(0)) + " characters in");
}
BENCHMARK(BM_LogClean)->Arg(80)->Arg(2000)->Arg(64 << 20)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
