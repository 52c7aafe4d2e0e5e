#include "sandbox/SandboxSettings.h"

#include <gtest/gtest.h>

namespace {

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

    const auto s = parse(
        { QStringLiteral("--bot-wait"), QStringLiteral("0"), QStringLiteral("--ping-interval"),
            QStringLiteral("0.5"), QStringLiteral("--client-timeout"), QStringLiteral("2.5") });
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->botWait, 0);
    EXPECT_DOUBLE_EQ(s->pingInterval, 0.5);
    EXPECT_DOUBLE_EQ(s->clientTimeout, 2.5);
}

TEST(HubSettingsTest, TimesThatCannotWorkAreRejected)
{
    const QStringList bad[] = {
        { QStringLiteral("--ping-interval"), QStringLiteral("0") },
        { QStringLiteral("--client-timeout"), QStringLiteral("-1") },
        { QStringLiteral("--bot-wait"), QStringLiteral("soon") },
        { QStringLiteral("--seat-hold"), QStringLiteral("nan") },
        { QStringLiteral("--handshake-timeout"), QStringLiteral("100000") },
    };
    for (const QStringList& args : bad)
        EXPECT_FALSE(parse(args)) << args.join(QLatin1Char(' ')).toStdString();
}
