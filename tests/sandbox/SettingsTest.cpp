/*
 * Checks how the sandbox's settings are put together from defaults, a settings file and the
 * command line, and what a reset does to stored data. The parsing tests go through one small
 * helper and start no server. The last test needs a running sandbox, so it uses the shared fixture
 * and restarts it once without and once with a reset.
 */
#include "tests/sandbox/SandboxTestBase.h"

#include <QFile>

namespace {

std::optional<SandboxSettings> parse(QStringList args, QString* error = nullptr)
{
    QString ignored;
    // Fills the first place in the list, where a real command line holds the program's name, so
    // that the tests list just the options.
    args.prepend(QStringLiteral("rummy-sandbox"));
    // Parsing reports its error through a pointer; a caller that does not care gets a local string
    // to write to.
    return SandboxSettings::parse(args, error ? error : &ignored);
}

TEST(SandboxSettingsTest, DefaultsServeALocalIndianPlayer)
{
    const auto s = parse({});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->port, 8765);
    EXPECT_EQ(s->db, QStringLiteral("sandbox.db"));
    EXPECT_EQ(s->pin, QStringLiteral("123456"));
    EXPECT_EQ(s->country, QStringLiteral("India"));
    EXPECT_EQ(s->region, QStringLiteral("Maharashtra"));
    EXPECT_FALSE(s->reset);
    EXPECT_EQ(s->kycDelay, 5);
    EXPECT_EQ(s->maxBody, 1024 * 1024);
    EXPECT_DOUBLE_EQ(s->idleTimeout, 30.0);
    EXPECT_EQ(s->connectionsPerAddress, 128);
    EXPECT_EQ(s->pinsPerMinute, 30);
}

TEST(SandboxSettingsTest, CommandLineOverridesTheSettingsFile)
{
    TempDir dir;
    const QString ini = dir.file(QStringLiteral("sandbox.ini"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The port, PIN, delay, region and reset flag all differ from the defaults checked above, so
    // finding them in the result proves the file was read.
    file.write(
        "port=9100\npin=777777\nkyc-delay=30\nregion=Punjab\nwithdraw-tax-rate=0.1\nreset=true\n");
    // Closing flushes the buffered text to disk; the parser opens the file by its name and could
    // otherwise find it empty.
    file.close();
    const auto s = parse(
        { QStringLiteral("--settings"), ini, QStringLiteral("--port"), QStringLiteral("0") });
    ASSERT_TRUE(s);
    // The command line wins over the file's 9100, and an explicit 0 is kept as a value, not taken
    // as "no port given".
    EXPECT_EQ(s->port, 0);
    EXPECT_EQ(s->pin, QStringLiteral("777777"));
    EXPECT_EQ(s->kycDelay, 30);
    EXPECT_EQ(s->region, QStringLiteral("Punjab"));
    EXPECT_DOUBLE_EQ(s->withdrawTaxRate, 0.1);
    EXPECT_TRUE(s->reset);
}

TEST(SandboxSettingsTest, BadValuesAreRejected)
{
    // Each entry breaks one thing: 70000 is above the highest port, 65535, a rate of 1.5 would
    // take more than the whole amount, and a PIN of one space is as good as none.
    const QStringList bad[] = {
        { QStringLiteral("--port"), QStringLiteral("70000") },
        { QStringLiteral("--port"), QStringLiteral("http") },
        { QStringLiteral("--kyc-delay"), QStringLiteral("-1") },
        { QStringLiteral("--withdraw-tax-rate"), QStringLiteral("1.5") },
        { QStringLiteral("--pin"), QStringLiteral(" ") },
        { QStringLiteral("--max-body"), QStringLiteral("10") },
        { QStringLiteral("--idle-timeout"), QStringLiteral("0") },
        { QStringLiteral("--connections-per-address"), QStringLiteral("0") },
        { QStringLiteral("--pins-per-minute"), QStringLiteral("0") },
        { QStringLiteral("--settings"), QStringLiteral("/nonexistent/sandbox.ini") },
        { QStringLiteral("--unknown") },
    };
    for (const QStringList& args : bad) {
        // Declared inside the loop so that a message left by one case cannot satisfy the check of
        // the next.
        QString error;
        EXPECT_FALSE(parse(args, &error)) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

class ResetTest : public SandboxTestBase { };

TEST_F(ResetTest, StateSurvivesARestartAndResetStartsClean)
{
    signUp("919876543210", "secret1");
    const Json credentials = { { "mobileNo", "919876543210" }, { "password", "secret1" } };

    // Logging in with the password, not with the old token, shows that the account itself was
    // kept.
    restart(false);
    EXPECT_TRUE(post("user/login/mobile", {}, credentials)["succ"]);

    restart(true);
    // The same credentials that just worked are refused now, so the reset and nothing else removed
    // the account.
    const Json refused = post("user/login/mobile", {}, credentials);
    EXPECT_FALSE(refused["succ"]);
    // A clean start is seeded again.
    EXPECT_FALSE(get("game/config/get", {})["data"]["points_config"].empty());
}

} // namespace
