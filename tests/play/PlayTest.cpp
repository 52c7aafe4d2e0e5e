/*
 * Starts an in-process sandbox for each test, points the client's configuration at it and drives
 * the players against it. Answers reach the clients only while the event loop runs, so playUntil()
 * alternates a short spin() with one step of each player. The usual order is newPlayer(), seat(),
 * autoPlay switched on, then playUntil().
 */
#include "tests/play/PlayTest.h"

#include "app/SandboxSignUp.h"
#include "core/Config.h"
#include "net/HttpUtils.h"
#include "registry/Constants.h"
#include "sandbox/GameServer.h"
#include "sandbox/Ledger.h"
#include "tests/support/FastTables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

const char* const kPin = "246810";

} // namespace

void PlayTest::spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void PlayTest::SetUp()
{
    Constants::init({ .dataDir = dir.path(), .host = {} });
    Constants::i18n().Init(QStringLiteral("en"));
    SandboxSettings s = fastTables(dir.file(QStringLiteral("sandbox.db")), QLatin1String(kPin));
    s.botWait = 0.3; // long enough for a second player to take his seat first
    s.turnTime = 10;
    s.declareTime = 5;
    // Comes last before the start, so a fixture's values win over the ones set here.
    tune(s);
    sandbox = std::make_unique<Sandbox>(s);
    ASSERT_NE(sandbox->start(), 0);
    Config::baseUrl = sandbox->origin().toStdString() + "/api";
    Config::battleNode = sandbox->origin().toStdString();
    HttpUtils::SendTimeOutMs = 5000;
}

void PlayTest::TearDown()
{
    sandbox.reset();
    // No event loop is running here to deliver deferred deletions, so they are flushed by hand
    // while the Constants registry is still up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HttpUtils::SendTimeOutMs = 30000;
    Constants::shutdown();
}

std::unique_ptr<PlayClient> PlayTest::newPlayer(
    const std::string& mobile, std::int64_t deposit, PlayClient::Style style)
{
    const SandboxAccount account = finished(signUpOnSandbox(*sandbox, mobile, deposit));
    EXPECT_TRUE(account.error.isEmpty()) << account.error.toStdString();
    if (!account.error.isEmpty())
        return nullptr;
    return std::make_unique<PlayClient>(*sandbox, account.token, account.uid, style);
}

void PlayTest::seat(PlayClient& player, int type, int mode)
{
    ASSERT_TRUE(finished(player.signIn()));
    player.autoPlay = false;
    ASSERT_EQ(finished(player.world().trigger_findRoom("findRoom", type, mode, true)), 0);
}

bool PlayTest::playUntil(
    const std::vector<PlayClient*>& players, const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        spin(1);
        bool faulty = false;
        for (PlayClient* p : players) {
            // Each player is stepped even after another has shown a fault, so the faults of the
            // whole round are recorded.
            p->step();
            faulty = faulty || !p->faults.empty();
        }
        // A fault wins over done(): the result is false even when both hold.
        if (faulty || done())
            return !faulty;
    }
    return false;
}

std::int64_t PlayTest::gameMoney(int uid)
{
    std::int64_t sum = 0;
    for (const auto& entry : sandbox->ledger().list(uid, 0, sandbox->origin())) {
        const int reason = entry["reason"];
        // An entry with deposit -300 and winnings -50 adds -350; entries with other reasons add
        // nothing.
        if (reason >= Ledger::PointsGame && reason <= Ledger::DealsGame)
            sum += entry["deposit"].get<std::int64_t>() + entry["winnings"].get<std::int64_t>();
    }
    return sum;
}
