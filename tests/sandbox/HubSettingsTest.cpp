/*
 * Feeds command-line argument lists to the sandbox's settings parser and checks what comes out:
 * the defaults, the overridden values and the lists that are refused. One test carries the parsed
 * settings a step further, through GameServer::tableSettings, to see that they arrive in the
 * settings of the game tables. The tests share nothing but the parse() helper and start no server,
 * so they can run in any order.
 */
#include "sandbox/GameServer.h"
#include "sandbox/SandboxSettings.h"

#include <gtest/gtest.h>

namespace {

// Puts the program name in front, so {} reaches the parser as a list of one entry, the way a
// process sees its own arguments. The error text is dropped: callers only learn from an empty
// result that the list was refused.
std::optional<SandboxSettings> parse(QStringList args)
{
    QString error;
    args.prepend(QStringLiteral("rummy-sandbox"));
    return SandboxSettings::parse(args, &error);
}

} // namespace

TEST(HubSettingsTest, TheHubTimesHaveDefaultsAndTakeFractionsOfSeconds)
{
    const auto defaults = parse({});
    ASSERT_TRUE(defaults);
    EXPECT_DOUBLE_EQ(defaults->botWait, 3);
    EXPECT_DOUBLE_EQ(defaults->pingInterval, 15);
    EXPECT_DOUBLE_EQ(defaults->clientTimeout, 30);
    EXPECT_DOUBLE_EQ(defaults->handshakeTimeout, 15);
    EXPECT_DOUBLE_EQ(defaults->seatHold, 30);

    // Zero is a valid bot wait, while a ping interval of zero is among the refused values further
    // down.
    const auto s = parse(
        { QStringLiteral("--bot-wait"), QStringLiteral("0"), QStringLiteral("--ping-interval"),
            QStringLiteral("0.5"), QStringLiteral("--client-timeout"), QStringLiteral("2.5") });
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->botWait, 0);
    EXPECT_DOUBLE_EQ(s->pingInterval, 0.5);
    EXPECT_DOUBLE_EQ(s->clientTimeout, 2.5);
}

TEST(HubSettingsTest, TheGameSettingsReachTheTables)
{
    const auto defaults = parse({});
    ASSERT_TRUE(defaults);
    const TableSettings d = GameServer::tableSettings(*defaults);
    EXPECT_DOUBLE_EQ(d.turnSeconds, 30);
    EXPECT_DOUBLE_EQ(d.declareSeconds, 30);
    EXPECT_DOUBLE_EQ(d.startCountdownSeconds, 10);
    EXPECT_DOUBLE_EQ(d.botWaitSeconds, 3);
    EXPECT_DOUBLE_EQ(d.botThinkMinSeconds, 1.5);
    EXPECT_DOUBLE_EQ(d.botThinkMaxSeconds, 4);
    EXPECT_EQ(d.maxTimeouts, 3);
    EXPECT_DOUBLE_EQ(d.seatHoldSeconds, 30);
    EXPECT_EQ(d.botSkill, 50);

    // Both think times are given because they have to stay in order: 0.2 alone as the maximum
    // would lie below the default minimum of 1.5.
    const auto s = parse({ QStringLiteral("--turn-time"), QStringLiteral("2.5"),
        QStringLiteral("--count-down"), QStringLiteral("0"), QStringLiteral("--think-min"),
        QStringLiteral("0.1"), QStringLiteral("--think-max"), QStringLiteral("0.2"),
        QStringLiteral("--max-timeouts"), QStringLiteral("1"), QStringLiteral("--seed"),
        QStringLiteral("42"), QStringLiteral("--bot-skill"), QStringLiteral("100") });
    ASSERT_TRUE(s);
    const TableSettings t = GameServer::tableSettings(*s);
    EXPECT_DOUBLE_EQ(t.turnSeconds, 2.5);
    EXPECT_DOUBLE_EQ(t.startCountdownSeconds, 0);
    // No argument here names this time; the 0 given for --count-down is expected in it as well as
    // in startCountdownSeconds.
    EXPECT_DOUBLE_EQ(t.nextDealSeconds, 0);
    EXPECT_DOUBLE_EQ(t.botThinkMinSeconds, 0.1);
    EXPECT_DOUBLE_EQ(t.botThinkMaxSeconds, 0.2);
    EXPECT_EQ(t.maxTimeouts, 1);
    EXPECT_EQ(t.seed, 42u);
    EXPECT_EQ(t.botSkill, 100);
}

TEST(HubSettingsTest, TimesThatCannotWorkAreRejected)
{
    // Each entry is a whole argument list with one thing wrong: zero or negative where that makes
    // no sense, text that is no number, "nan", a time that is too long, a skill just outside the
    // range (100 is accepted above, 101 is not), or a minimum think time of 3 above a maximum of
    // 2.
    const QStringList bad[] = {
        { QStringLiteral("--ping-interval"), QStringLiteral("0") },
        { QStringLiteral("--client-timeout"), QStringLiteral("-1") },
        { QStringLiteral("--bot-wait"), QStringLiteral("soon") },
        { QStringLiteral("--seat-hold"), QStringLiteral("nan") },
        { QStringLiteral("--handshake-timeout"), QStringLiteral("100000") },
        { QStringLiteral("--turn-time"), QStringLiteral("0") },
        { QStringLiteral("--max-timeouts"), QStringLiteral("0") },
        { QStringLiteral("--bot-skill"), QStringLiteral("101") },
        { QStringLiteral("--bot-skill"), QStringLiteral("-1") },
        { QStringLiteral("--bot-skill"), QStringLiteral("strong") },
        { QStringLiteral("--think-min"), QStringLiteral("3"), QStringLiteral("--think-max"),
            QStringLiteral("2") },
    };
    // EXPECT lets the loop go on after a failure, and the joined arguments tell which list was
    // wrongly accepted.
    for (const QStringList& args : bad)
        EXPECT_FALSE(parse(args)) << args.join(QLatin1Char(' ')).toStdString();
}
