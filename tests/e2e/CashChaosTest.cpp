// Three built-in players, each the app as a process of its own, at cash tables while the sandbox
// (a process too) is killed and started again on the same port and database several times: each
// player sits the outages out like a person and finishes its games, and the ledger holds every
// game balanced afterwards.
#include "app/SandboxSignUp.h"
#include "core/Config.h"
#include "registry/Constants.h"
#include "tests/e2e/AppSessionFixture.h"
#include "tests/net/TaskRunner.h"
#include "tests/play/SandboxProcess.h"
#include "tests/support/WaitUntil.h"

#include <QProcess>
#include <QTcpServer>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gmock/gmock.h>

namespace {

class CashChaosTest : public AppSessionFixture {
protected:
    void quitApp() override { }

    // Signs a player up through the REST API with money on his account, and stores his sign-in
    // in `dataDir` as the login scene does.
    void signUp(const QString& dataDir, const std::string& mobile)
    {
        Constants::init({ .dataDir = dataDir, .host = {} });
        const auto account = runTask(signUpOnSandbox(*sandbox, mobile, 200000), 10000);
        ASSERT_TRUE(account.value && account.value->error.isEmpty());
        Constants::updateAccessToken(account.value->token);
        Constants::shutdown();
    }

    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }
};

TEST_F(CashChaosTest, ThreePlayersFinishTheirGamesThroughSeveralKills)
{
    std::vector<std::unique_ptr<TempDir>> phones;
    for (int i = 0; i < 3; ++i) {
        phones.push_back(std::make_unique<TempDir>());
        ASSERT_NO_FATAL_FAILURE(signUp(phones.back()->path(), "91981230001" + std::to_string(i)));
    }
    sandbox.reset();
    const QString db = backendDir.file(QStringLiteral("sandbox.db"));
    const quint16 port = freePort();
    SandboxProcess server({ QStringLiteral("--port"), QString::number(port), QStringLiteral("--db"),
        db, QStringLiteral("--bot-wait"), QStringLiteral("0.3"), QStringLiteral("--count-down"),
        QStringLiteral("0.5"), QStringLiteral("--deal-time"), QStringLiteral("0"),
        QStringLiteral("--deal-time-no-toss"), QStringLiteral("0"), QStringLiteral("--think-min"),
        QStringLiteral("0.05"), QStringLiteral("--think-max"), QStringLiteral("0.2") });
    ASSERT_TRUE(server.start()) << server.log().toStdString();

    std::vector<std::unique_ptr<QProcess>> apps;
    for (const auto& phone : phones) {
        auto app = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        app->setProcessEnvironment(environment);
        app->setProcessChannelMode(QProcess::MergedChannels);
        app->start(QStringLiteral(RUMMY_APP_EXE),
            { QStringLiteral("--autoplay"), QStringLiteral("--cash"), QStringLiteral("--games"),
                QStringLiteral("2"), QStringLiteral("--server"), server.origin(),
                QStringLiteral("--data-dir"), phone->path() });
        ASSERT_TRUE(app->waitForStarted(10000));
        apps.push_back(std::move(app));
    }
    const auto allDone = [&] {
        return std::all_of(apps.begin(), apps.end(),
            [](const auto& app) { return app->state() == QProcess::NotRunning; });
    };
    // Kills a few seconds apart, each followed by a short outage (1-3 s).
    for (int kill = 0; kill < 3 && !allDone(); ++kill) {
        waitUntil(allDone, 8000 + 3000 * kill);
        server.kill();
        waitUntil([] { return false; }, 1000 + 1000 * kill);
        ASSERT_TRUE(server.start()) << server.log().toStdString();
    }
    ASSERT_TRUE(waitUntil(allDone, 240000)) << "a player did not finish";
    int sawOutage = 0;
    for (const auto& app : apps) {
        const std::string out = app->readAll().toStdString();
        EXPECT_EQ(app->exitCode(), 0) << out;
        EXPECT_THAT(out, ::testing::HasSubstr("autoplay: 2 game(s) played")) << out;
        sawOutage += out.find("Connection lost") != std::string::npos ? 1 : 0;
    }
    EXPECT_GT(sawOutage, 0) << "the kills fell while the players were connected";
    server.kill();

    SQLite::Database read(db.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement unbalanced(read,
        "SELECT COUNT(*) FROM (SELECT source_id FROM transactions WHERE reason < 200 GROUP BY "
        "source_id HAVING SUM(deposit + winnings + bonus) != 0)");
    ASSERT_TRUE(unbalanced.executeStep());
    EXPECT_EQ(unbalanced.getColumn(0).getInt(), 0) << "every game's entries sum to zero";
    EXPECT_EQ(
        read.execAndGet("SELECT COALESCE(SUM(deposit + winnings + cashback), 0) FROM accounts")
            .getInt64(),
        read.execAndGet("SELECT COALESCE(SUM(deposit + winnings + bonus), 0) FROM transactions")
            .getInt64());
}

} // namespace
