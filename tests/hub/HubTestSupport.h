/*
 * Gives the hub tests a common fixture with a scripted server, connection options and waiting
 * helpers, plus printers that make failed assertions readable. A test takes options(), adjusts the
 * copy, passes it to connection() and then starts the result, usually through startConnected. The
 * waits run the event loop, because client and server share the test's thread.
 */
#pragma once

#include "net/hub/HubConnection.h"
#include "tests/hub/ScriptedHubServer.h"
#include "tests/support/Watched.h"

#include <QCoroTask>
#include <QMetaEnum>
#include <exception>
#include <gmock/gmock.h>
#include <memory>
#include <optional>
#include <string>

// Readable failure output for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace hub {
// Lives in namespace hub so that GoogleTest finds it by argument-dependent lookup and prints the
// enumerator's name instead of a number.
inline void PrintTo(HubConnectionState state, std::ostream* os)
{
    *os << QMetaEnum::fromType<HubConnectionState>().valueToKey(static_cast<int>(state));
}
} // namespace hub

// True means that the task ended, whether it succeeded or failed, so callers check succeeded() or
// failed() next. False means that the time ran out.
template <class T> bool waitFinished(const std::shared_ptr<Watched<T>>& state, int timeoutMs = 3000)
{
    return ScriptedHubServer::waitUntil([&] { return state->finished; }, timeoutMs);
}

// A server and a connection to it with short time-outs; the log is kept for assertions.
class HubFixture : public ::testing::Test {
protected:
    hub::HubConnectionOptions options()
    {
        hub::HubConnectionOptions options;
        options.handshakeTimeout = std::chrono::milliseconds(2000);
        // One minute for this and the server time-out is far beyond the 3 s default waits, so
        // neither should interfere with a test that leaves them unchanged.
        options.keepAliveInterval = std::chrono::milliseconds(60000);
        options.serverTimeout = std::chrono::milliseconds(60000);
        options.closeTimeout = std::chrono::milliseconds(1000);
        // The sink captures the fixture, so a connection must not outlive it. Connections held as
        // locals of a test body meet this.
        options.logSink = [this](const std::string& line) { log.push_back(line); };
        return options;
    }

    std::unique_ptr<hub::HubConnection> connection(
        const hub::HubConnectionOptions& settings, const QString& path = QStringLiteral("/hub"))
    {
        return std::make_unique<hub::HubConnection>(server.url(path), settings);
    }

    // Starts `hub` and waits for the start to succeed.
    void startConnected(hub::HubConnection& hub)
    {
        // The ASSERT macros return from this helper, not from the calling test, and they need its
        // return type to be void.
        const auto started = watch(hub.start());
        ASSERT_TRUE(waitFinished(started));
        ASSERT_TRUE(started->succeeded()) << started->error.value_or("");
        ASSERT_EQ(hub.state(), hub::HubConnectionState::Connected);
    }

    // Waits until socket `index` has sent `count` records, handshake included.
    bool waitForRecords(int index, int count, int timeoutMs = 3000)
    {
        // The count is tested first so that socket(index) is not reached for a socket that does
        // not exist yet. A `count` of 1 is already met by the handshake.
        return ScriptedHubServer::waitUntil(
            [&] {
                return server.socketCount() > index
                    && server.socket(index).records().size() >= count;
            },
            timeoutMs);
    }

    bool logHas(const std::string& part) const
    {
        for (const auto& line : log) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    ScriptedHubServer server;
    std::vector<std::string> log;
};
