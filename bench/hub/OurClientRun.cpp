/*
 * Measures the project's hub client inside this process, as a single coroutine that connects, logs
 * in, warms up, takes the samples and stops the connection. Each call is awaited before the next
 * is sent, so a sample is the latency of one lone request. A failure leaves run() as an exception,
 * while the lines gathered in _log stay readable on the object.
 */
#include "bench/hub/OurClientRun.h"

#include "net/hub/HubConnection.h"

#include <QUrl>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

} // namespace

OurClientRun::OurClientRun(QString hubUrl, std::string token, int warmup, int count)
    : _hubUrl(std::move(hubUrl))
    , _token(std::move(token))
    , _warmup(warmup)
    , _count(count)
{
}

QCoro::Task<RoundTrips> OurClientRun::run()
{
    hub::HubConnectionOptions options;
    options.closeTimeout = std::chrono::milliseconds(1000);
    // The sink captures this, so the object must stay alive until the coroutine has finished.
    options.logSink = [this](const std::string& line) { _log.push_back(line); };
    hub::HubConnection connection(QUrl(_hubUrl), options);
    const QString heartbeat = QStringLiteral("heartbeat");

    RoundTrips result;
    const auto connectStart = Clock::now();
    co_await connection.start();
    const nlohmann::json loginArguments = nlohmann::json::array({ _token });
    const nlohmann::json login
        = co_await connection.invoke(QStringLiteral("login"), loginArguments);
    if (login != 0)
        throw std::runtime_error("login answered " + login.dump());
    // Covers the connection and the login together: 250,000 microseconds are stored as 250 ms.
    result.connectMs = microseconds(Clock::now() - connectStart) / 1000;

    for (int i = 0; i < _warmup; ++i)
        co_await connection.invoke(heartbeat, nlohmann::json::array());

    // Reserving here keeps reallocation of the sample list out of the timed loop.
    result.samplesUs.reserve(static_cast<std::size_t>(_count));
    const std::clock_t cpuStart = std::clock();
    const auto sequenceStart = Clock::now();
    for (int i = 0; i < _count; ++i) {
        const auto sent = Clock::now();
        co_await connection.invoke(heartbeat, nlohmann::json::array());
        result.samplesUs.push_back(microseconds(Clock::now() - sent));
    }
    result.seconds = microseconds(Clock::now() - sequenceStart) / 1e6;
    // std::clock counts the whole process's CPU time, so work by its other threads during the loop
    // is included.
    result.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

    co_await connection.stop();
    co_return result;
}
