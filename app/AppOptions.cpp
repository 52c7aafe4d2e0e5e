/*
 * Turns the command line and the settings file into one AppOptions and copies its addresses to
 * Config. The steps run in order: parse fills the options and the data folder, readSettingsFile
 * fills the table's fields that are still empty, and applyToConfig writes the result. An empty
 * string means "not given" throughout, which is how the command line wins over the file and the
 * file over Config's own values. The settings table drives registration, parsing and file reading,
 * so a new row is picked up by all three; applyToConfig names its fields one by one.
 */
#include "app/AppOptions.h"

#include "core/Config.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Ties one AppOptions member to its two spellings. `field` is a pointer to member, so one loop can
// fill any options object; `key` is section/name in the settings file, so "server/geoKey" is
// geoKey under [server].
struct Setting {
    QString AppOptions::*field;
    const char* option;
    const char* key;
    const char* help;
};

// One table for the options that exist both on the command line and in the settings file.
const Setting settings[] = {
    { &AppOptions::server, "server", "server/server",
        "Base address of one server that serves everything (REST under /api)." },
    { &AppOptions::baseUrl, "base-url", "server/baseUrl", "REST base address." },
    { &AppOptions::webHost, "web-host", "server/webHost", "Host of the web pages." },
    { &AppOptions::avatarHost, "avatar-host", "server/avatarHost", "Avatar picture server." },
    { &AppOptions::geoHost, "geo-host", "server/geoHost", "Geolocation service." },
    { &AppOptions::geoKey, "geo-key", "server/geoKey", "Geolocation service access key." },
    { &AppOptions::channel, "channel", "host/channel", "Distribution channel to report." },
    { &AppOptions::device, "device", "host/device", "Device description to report." },
    { &AppOptions::photoUrl, "photo-url", "host/photoUrl",
        "Picture address the desktop photo stand-in answers with." },
    { &AppOptions::supportUrl, "support-url", "host/supportUrl",
        "Address the desktop support-chat stand-in opens." },
};

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Options given twice, given empty, or asked together when they cannot both hold.
QString refusal(const QCommandLineParser& parser, const QList<QCommandLineOption>& options)
{
    // Holds a name once per occurrence, which is what makes the repeat count below work.
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption& option : options) {
        const QString name = option.names().constFirst();
        if (given.count(name) > 1)
            return u"--%1 is given more than once"_s.arg(name);
        // A flag has no value name and is skipped. For the others, `--data-dir=` is refused with
        // "--data-dir needs a dir" instead of silently falling back to the default folder.
        if (!option.valueName().isEmpty() && parser.isSet(option) && parser.value(option).isEmpty())
            return u"--%1 needs a %2"_s.arg(name, option.valueName());
    }
    const auto set = [&](const char* name) { return given.contains(QString::fromLatin1(name)); };
    // The order within a pair does not matter. When several pairs clash, the first one in this
    // table is reported.
    const std::pair<const char*, const char*> exclusive[] = {
        { "record", "replay" },
        { "screenshot", "autoplay" },
        { "control", "autoplay" },
        { "control", "screenshot" },
        { "control", "replay" },
        // The review reads a recording and prints; it starts no window and no session.
        { "review", "autoplay" },
        { "review", "control" },
        { "review", "screenshot" },
        { "review", "replay" },
        { "review", "record" },
    };
    for (const auto& [one, other] : exclusive)
        if (set(one) && set(other))
            return u"--%1 and --%2 cannot be used together"_s.arg(
                QString::fromLatin1(one), QString::fromLatin1(other));
    if (set("after") && !set("screenshot"))
        return u"--after goes with --screenshot"_s;
    // Without --autoplay these would have no effect, so they are refused rather than ignored.
    if (!set("autoplay"))
        for (const char* name : { "games", "variant", "seats", "cash", "shots", "pin" })
            if (set(name))
                return u"--%1 goes with --autoplay"_s.arg(QString::fromLatin1(name));
    // An empty text means nothing was refused; parse relies on that.
    return {};
}

} // namespace

// Returns the options, or nothing with the text to show in `error`. That text is also used for
// --help and --version; only then is `*exitNow` set to true. It is never set to false here, so the
// caller must initialise it.
std::optional<AppOptions> AppOptions::parse(
    const QStringList& arguments, QString& error, bool* exitNow)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Indian rummy: Points, Pool and Deals."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"), QStringLiteral("Data folder."), QStringLiteral("dir"));
    const QCommandLineOption settingsFile(QStringLiteral("settings"),
        QStringLiteral("Settings file (default: rummy.ini in the data folder)."),
        QStringLiteral("file"));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
        QStringLiteral("Log lines to standard error too (they always go to rummy.log in the "
                       "data folder)."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Save a PNG of the window and quit."), QStringLiteral("file"));
    const QCommandLineOption after(QStringLiteral("after"),
        QStringLiteral("Seconds of frame time before the screenshot (default 1)."),
        QStringLiteral("seconds"));
    const QCommandLineOption control(QStringLiteral("control"),
        QStringLiteral("Take commands from standard input, one JSON object per line, and answer "
                       "each with one JSON line on standard output (see the README)."));
    const QCommandLineOption autoplay(QStringLiteral("autoplay"),
        QStringLiteral("Let the built-in player sign in, find a table and play by itself."));
    const QCommandLineOption games(QStringLiteral("games"),
        QStringLiteral("Autoplay: games to play (default 1)."), QStringLiteral("n"));
    const QCommandLineOption variant(QStringLiteral("variant"),
        QStringLiteral("Autoplay: points, pool101, pool201 or deals (default points)."),
        QStringLiteral("name"));
    const QCommandLineOption seats(QStringLiteral("seats"),
        QStringLiteral("Autoplay: a table of 2 or 6 seats (default 2)."), QStringLiteral("n"));
    const QCommandLineOption cash(
        QStringLiteral("cash"), QStringLiteral("Autoplay: a cash table instead of practice."));
    const QCommandLineOption shots(QStringLiteral("shots"),
        QStringLiteral("Autoplay: a picture of the screen after every move, in this folder."),
        QStringLiteral("dir"));
    const QCommandLineOption pin(QStringLiteral("pin"),
        QStringLiteral("Autoplay: the PIN the local sandbox sends (default 123456)."),
        QStringLiteral("code"));
    const QCommandLineOption review(QStringLiteral("review"),
        QStringLiteral("Print the review of every deal in a hub recording (--record) and exit."),
        QStringLiteral("file"));
    parser.addOption(review);
    const QCommandLineOption record(QStringLiteral("record"),
        QStringLiteral("Write the game-server traffic to a file as JSON lines."),
        QStringLiteral("file"));
    const QCommandLineOption replay(QStringLiteral("replay"),
        QStringLiteral("Play a recorded session in place of the game server."),
        QStringLiteral("file"));
    // Used twice: to register the options with the parser and, in refusal, to check them for
    // repeated or empty values.
    QList<QCommandLineOption> all { dataDir, settingsFile, verbose, screenshot, after, control,
        record, replay, autoplay, games, variant, seats, cash, shots, pin };
    for (const auto& setting : settings)
        all.append(QCommandLineOption(QString::fromLatin1(setting.option),
            QString::fromLatin1(setting.help), QStringLiteral("value")));
    parser.addOptions(all);

    // parse is used rather than process, because process would print the message and end the
    // program itself.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    // --help-all (which Qt adds beside --help) gets the same text.
    const bool helpAsked = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    // Answered before the checks below, so `--help --games 3` still prints the help although
    // --games without --autoplay is refused.
    if (helpAsked || parser.isSet(version)) {
        // The usage line names the program as it is known, not the path it was started by.
        error = helpAsked ? parser.helpText().replace(u"Usage: "_s + arguments.value(0),
                    u"Usage: "_s + QCoreApplication::applicationName())
                          : QCoreApplication::applicationName() + u' '
                + QCoreApplication::applicationVersion() + u'\n';
        if (exitNow)
            *exitNow = true;
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument: ") + parser.positionalArguments().first();
        return std::nullopt;
    }
    error = refusal(parser, all);
    if (!error.isEmpty())
        return std::nullopt;

    AppOptions options;
    // The folder is the first non-empty one of --data-dir, RUMMY_DATA_DIR and "rummy" under the
    // user's generic data location. An empty variable counts as unset.
    options.dataDir = parser.value(dataDir);
    if (options.dataDir.isEmpty())
        options.dataDir = qEnvironmentVariable("RUMMY_DATA_DIR");
    if (options.dataDir.isEmpty())
        options.dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/rummy");
    // Made absolute now, so a later change of the working directory cannot move the data.
    options.dataDir = QDir(options.dataDir).absolutePath();
    options.settingsFile = parser.value(settingsFile);
    options.review = parser.value(review);
    options.screenshot = parser.value(screenshot);
    // Read only when given, so the default in AppOptions stands otherwise. 0 and 2.5 are accepted;
    // `--after=-1` and text that is not a number are refused.
    if (parser.isSet(after)) {
        bool ok = false;
        options.screenshotAfter = parser.value(after).toDouble(&ok);
        if (!ok || options.screenshotAfter < 0) {
            error = QStringLiteral("--after takes a number of seconds");
            return std::nullopt;
        }
    }
    options.record = parser.value(record);
    options.replay = parser.value(replay);
    options.control = parser.isSet(control);
    options.verbose = parser.isSet(verbose);
    // An option not given yields an empty string, which readSettingsFile takes as its cue to look
    // in the file.
    for (const auto& setting : settings)
        options.*setting.field = parser.value(QString::fromLatin1(setting.option));

    AutoplayOptions& play = options.autoplay;
    play.enabled = parser.isSet(autoplay);
    play.cash = parser.isSet(cash);
    play.shotsDir = parser.value(shots);
    // Guarded by isSet, unlike `shotsDir`: an unconditional read would overwrite the default
    // variant with an empty string.
    if (parser.isSet(variant))
        play.variant = parser.value(variant);
    if (parser.isSet(pin))
        play.pin = parser.value(pin);
    // Pairs each numeric option with the field it fills. Only the number format is judged here:
    // `--seats two` is refused, while `--seats 5` passes and is left to check().
    for (const auto& [option, field] :
        { std::pair { &games, &play.games }, { &seats, &play.seats } })
        if (parser.isSet(*option)) {
            bool ok = false;
            *field = parser.value(*option).toInt(&ok);
            if (!ok) {
                error = u"--%1 takes a number"_s.arg(option->names().first());
                return std::nullopt;
            }
        }
    // Checked after every autoplay field is filled, since check() sees only the finished set.
    if (play.enabled) {
        error = play.check();
        if (!error.isEmpty())
            return std::nullopt;
    }
    return options;
}

// Needs the data folder that parse worked out, and must run before applyToConfig or the file's
// addresses never reach Config.
void AppOptions::readSettingsFile()
{
    const QString file
        = settingsFile.isEmpty() ? dataDir + QStringLiteral("/rummy.ini") : settingsFile;
    // A missing file is no error, even one named with --settings: the fields just stay empty.
    if (!QFileInfo::exists(file))
        return;
    const QSettings ini(file, QSettings::IniFormat);
    for (const auto& setting : settings) {
        QString& value = this->*setting.field;
        // Only gaps are filled, so a value from the command line is kept. A key absent from the
        // file leaves the field empty.
        if (value.isEmpty())
            value = ini.value(QString::fromLatin1(setting.key)).toString();
    }
}

// The order matters: `server` sets all four addresses first, then the specific options replace
// single ones. With server "HOST//" and webHost "WEB", REST becomes "HOST/api", avatars and
// geolocation "HOST", and the web pages "WEB".
void AppOptions::applyToConfig() const
{
    if (!server.isEmpty()) {
        QString root = server;
        // Every trailing slash goes, so that adding "/api" cannot produce a double one.
        while (root.endsWith(u'/'))
            root.chop(1);
        Config::baseUrl = utf8(root + QStringLiteral("/api"));
        Config::setWebHost(utf8(root));
        Config::avatarHost = utf8(root);
        Config::ipServiceHost = utf8(root);
    }
    // Taken exactly as given: unlike `server`, no slash is trimmed and no "/api" is added.
    if (!baseUrl.isEmpty())
        Config::baseUrl = utf8(baseUrl);
    if (!webHost.isEmpty())
        Config::setWebHost(utf8(webHost));
    if (!avatarHost.isEmpty())
        Config::avatarHost = utf8(avatarHost);
    if (!geoHost.isEmpty())
        Config::ipServiceHost = utf8(geoHost);
    // Not derived from `server`: without its own option or file entry the key in Config stays as
    // it is.
    if (!geoKey.isEmpty())
        Config::ipServiceKey = utf8(geoKey);
}
