#include "tests/play/PlayTest.h"

#include "api/UserApi.h"
#include "core/Config.h"
#include "net/HttpUtils.h"
#include "registry/Constants.h"
#include "sandbox/GameServer.h"
#include "sandbox/Ledger.h"
#include "sandbox/Tokens.h"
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HttpUtils::SendTimeOutMs = 30000;
    Constants::shutdown();
}

std::unique_ptr<PlayClient> PlayTest::newPlayer(
    const std::string& mobile, std::int64_t deposit, PlayClient::Style style)
{
    const auto pin = finished(UserApi::sendOtp(mobile));
    EXPECT_TRUE(pin.succ && pin.data) << pin.msg;
    if (!pin.data)
        return nullptr;
    const auto joined = finished(UserApi::pinLogin(kPin, "secret1", pin.data->pinId));
    EXPECT_TRUE(joined.succ && joined.data) << joined.msg;
    if (!joined.data)
        return nullptr;
    const std::string token = joined.data->token;
    const int uid = sandbox->tokens().resolve(token).value_or(0);
    if (deposit > 0) {
        Ledger::Entry entry;
        entry.uid = uid;
        entry.reason = Ledger::Deposit;
        entry.deposit = deposit;
        sandbox->ledger().record(entry, true);
    }
    return std::make_unique<PlayClient>(*sandbox, token, uid, style);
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
            p->step();
            faulty = faulty || !p->faults.empty();
        }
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
        if (reason >= Ledger::PointsGame && reason <= Ledger::DealsGame)
            sum += entry["deposit"].get<std::int64_t>() + entry["winnings"].get<std::int64_t>();
    }
    return sum;
}
