/*
 * Checks how command-line arguments and a settings file become the program's options and, from
 * there, the static Config addresses. Options are parsed first, then the settings file fills the
 * gaps, and applying them writes the result to Config, which the fixture saves and restores around
 * each test. Other tests feed in bad arguments and look for a message that names the reason. Help
 * and version requests also give no options, but they are told apart by an exit flag.
 */
#include "app/AppOptions.h"

#include "core/Config.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace {

class AppOptionsTest : public ::testing::Test {
protected:
    // Config is static, so each address a test may change is put back. The web host goes through
    // setWebHost and not a plain assignment, because the page addresses such as privacyUrl are
    // derived from it.
    void TearDown() override
    {
        Config::baseUrl = saved.baseUrl;
        Config::setWebHost(saved.webHost);
        Config::avatarHost = saved.avatarHost;
        Config::ipServiceHost = saved.ipServiceHost;
        Config::ipServiceKey = saved.ipServiceKey;
    }

    // Adds what a real start would have: the program name in front, and a data folder that keeps
    // the test away from the user's own settings. On a parse error it records a failure and
    // returns default options, so the caller can go on.
    AppOptions parse(QStringList arguments)
    {
        arguments.prepend(QStringLiteral("rummy"));
        arguments << QStringLiteral("--data-dir") << dir.path();
        QString error;
        auto options = AppOptions::parse(arguments, error);
        EXPECT_TRUE(options.has_value()) << error.toStdString();
        return options.value_or(AppOptions {});
    }

    // The member initializers copy the settings while the fixture is being constructed, which is
    // before the test body can change them.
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
    // The file is placed in the folder that parse() passes as --data-dir.
    QFile ini(dir.file(QStringLiteral("rummy.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[server]\nbaseUrl=https://rest.example/api\ngeoKey=ABCDEFGHIJKLMNO\n"
              "avatarHost=https://faces.example\n");
    // Closing flushes the text to disk; without it readSettingsFile() could see an empty file.
    ini.close();

    AppOptions options
        = parse({ QStringLiteral("--avatar-host"), QStringLiteral("https://cli.example") });
    // Must come after parsing, so that it knows what is already set, and before applying. The
    // avatar host is given in both places and the command line's value stays, while baseUrl and
    // geoKey come from the file.
    options.readSettingsFile();
    options.applyToConfig();
    EXPECT_EQ(Config::baseUrl, "https://rest.example/api");
    EXPECT_EQ(Config::ipServiceKey, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(Config::avatarHost, "https://cli.example");
}

TEST_F(AppOptionsTest, BadArgumentsAreUsageErrors)
{
    // One example for each kind of mistake: a value that is not a number, an unknown option, a
    // stray positional argument, and two options that exclude each other.
    for (const QStringList& arguments : { QStringList { QStringLiteral("rummy"),
                                              QStringLiteral("--after"), QStringLiteral("soon") },
             QStringList { QStringLiteral("rummy"), QStringLiteral("--no-such-option") },
             QStringList { QStringLiteral("rummy"), QStringLiteral("stray") },
             QStringList { QStringLiteral("rummy"), QStringLiteral("--record"),
                 QStringLiteral("a.jsonl"), QStringLiteral("--replay"),
                 QStringLiteral("b.jsonl") } }) {
        // Declared inside the loop, so a message from one case cannot hide a missing message in
        // the next.
        QString error;
        EXPECT_FALSE(AppOptions::parse(arguments, error).has_value())
            << arguments.join(u' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

struct Refusal {
    const char* name;
    // Holds the arguments without the program name, which the test puts in front.
    std::vector<const char*> arguments;
    // Only a part of the expected message, so the wording around it may change.
    const char* says;
};

class AppOptionsRefusalTest : public ::testing::TestWithParam<Refusal> { };

TEST_P(AppOptionsRefusalTest, IsAUsageErrorThatSaysWhy)
{
    QStringList arguments { QStringLiteral("rummy") };
    for (const char* argument : GetParam().arguments)
        arguments.append(QString::fromUtf8(argument));
    QString error;
    // Must stay false: parse() also returns nothing for help texts, and this flag is what
    // separates them from a usage error.
    bool exitNow = false;
    EXPECT_FALSE(AppOptions::parse(arguments, error, &exitNow).has_value());
    EXPECT_FALSE(exitNow);
    EXPECT_TRUE(error.contains(QLatin1String(GetParam().says))) << error.toStdString();
}

// An empty string counts as a missing value, and the message depends on the option: --shots needs
// a dir, --server a value. In AfterAlone the number 2 is valid, so the refusal is about the
// missing --screenshot, unlike the word "soon" above.
INSTANTIATE_TEST_SUITE_P(Options, AppOptionsRefusalTest,
    ::testing::Values(Refusal { "RepeatedValue", { "--autoplay", "--games", "1", "--games", "2" },
                          "--games is given more than once" },
        Refusal {
            "RepeatedFlag", { "--control", "--control" }, "--control is given more than once" },
        Refusal { "EmptyFolder", { "--autoplay", "--shots", "" }, "--shots needs a dir" },
        Refusal { "EmptyServer", { "--server", "" }, "--server needs a value" },
        Refusal { "ScreenshotWithAutoplay", { "--screenshot", "a.png", "--autoplay" },
            "--screenshot and --autoplay cannot be used together" },
        Refusal { "ControlWithAutoplay", { "--control", "--autoplay" },
            "--control and --autoplay cannot be used together" },
        Refusal { "ControlWithScreenshot", { "--control", "--screenshot", "a.png" },
            "--control and --screenshot cannot be used together" },
        Refusal { "ControlWithReplay", { "--control", "--replay", "a.jsonl" },
            "--control and --replay cannot be used together" },
        Refusal { "ReviewWithAutoplay", { "--review", "a.jsonl", "--autoplay" },
            "--review and --autoplay cannot be used together" },
        Refusal { "AfterAlone", { "--after", "2" }, "--after goes with --screenshot" },
        Refusal { "AutoplayOptionAlone", { "--cash" }, "--cash goes with --autoplay" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppOptionsHelp, HelpAndVersionAreTextsToPrintAndExit)
{
    // The text to print arrives through the same parameter that otherwise carries the error, and
    // exitNow tells the caller which of the two it is.
    for (const char* option : { "--help", "--help-all", "--version" }) {
        QString text;
        bool exitNow = false;
        EXPECT_FALSE(AppOptions::parse(
            { QStringLiteral("/some/where/rummy"), QLatin1String(option) }, text, &exitNow)
                         .has_value());
        EXPECT_TRUE(exitNow) << option;
        EXPECT_FALSE(text.isEmpty()) << option;
    }
    QString help;
    bool exitNow = false;
    // The return value is of no interest here, just the text. The program is given with its full
    // path to show that the path does not end up in the help.
    AppOptions::parse(
        { QStringLiteral("/some/where/rummy"), QStringLiteral("--help") }, help, &exitNow);
    EXPECT_TRUE(help.contains(QLatin1String("--control")));
    EXPECT_TRUE(help.contains(QLatin1String("--verbose")));
    EXPECT_FALSE(help.contains(QLatin1String("/some/where")));
}

} // namespace
