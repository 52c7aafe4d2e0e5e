#include "app/AppOptions.h"

#include "core/Config.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class AppOptionsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Config::baseUrl = saved.baseUrl;
        Config::setWebHost(saved.webHost);
        Config::avatarHost = saved.avatarHost;
        Config::ipServiceHost = saved.ipServiceHost;
        Config::ipServiceKey = saved.ipServiceKey;
    }

    AppOptions parse(QStringList arguments)
    {
        arguments.prepend(QStringLiteral("rummy"));
        arguments << QStringLiteral("--data-dir") << dir.path();
        QString error;
        auto options = AppOptions::parse(arguments, error);
        EXPECT_TRUE(options.has_value()) << error.toStdString();
        return options.value_or(AppOptions {});
    }

    struct Saved {
        std::string baseUrl = Config::baseUrl;
        std::string webHost = Config::webHost;
        std::string avatarHost = Config::avatarHost;
        std::string ipServiceHost = Config::ipServiceHost;
        std::string ipServiceKey = Config::ipServiceKey;
    } saved;
    TempDir dir;
};

TEST_F(AppOptionsTest, OneServerAddressSetsEveryAddressAndSingleOnesWin)
{
    parse({ QStringLiteral("--server"), QStringLiteral("https://play.example/"),
              QStringLiteral("--geo-host"), QStringLiteral("https://geo.example") })
        .applyToConfig();
    EXPECT_EQ(Config::baseUrl, "https://play.example/api");
    EXPECT_EQ(Config::privacyUrl, "https://play.example/privacy-policy.html");
    EXPECT_EQ(Config::avatarHost, "https://play.example");
    EXPECT_EQ(Config::ipServiceHost, "https://geo.example");
}

TEST_F(AppOptionsTest, SettingsFileFillsWhatTheCommandLineLeavesOpen)
{
    QFile ini(dir.file(QStringLiteral("rummy.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[server]\nbaseUrl=https://rest.example/api\ngeoKey=ABCDEFGHIJKLMNO\n"
              "avatarHost=https://faces.example\n");
    ini.close();

    AppOptions options
        = parse({ QStringLiteral("--avatar-host"), QStringLiteral("https://cli.example") });
    options.readSettingsFile();
    options.applyToConfig();
    EXPECT_EQ(Config::baseUrl, "https://rest.example/api");
    EXPECT_EQ(Config::ipServiceKey, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(Config::avatarHost, "https://cli.example");
}

TEST_F(AppOptionsTest, BadArgumentsAreUsageErrors)
{
    for (const QStringList& arguments : { QStringList { QStringLiteral("rummy"),
                                              QStringLiteral("--after"), QStringLiteral("soon") },
             QStringList { QStringLiteral("rummy"), QStringLiteral("--no-such-option") },
             QStringList { QStringLiteral("rummy"), QStringLiteral("stray") },
             QStringList { QStringLiteral("rummy"), QStringLiteral("--record"),
                 QStringLiteral("a.jsonl"), QStringLiteral("--replay"),
                 QStringLiteral("b.jsonl") } }) {
        QString error;
        EXPECT_FALSE(AppOptions::parse(arguments, error).has_value())
            << arguments.join(u' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

} // namespace
