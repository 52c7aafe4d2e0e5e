/*
 * Turns the command line and an optional ini file into one checked SandboxSettings. parse
 * registers the option table with Qt's parser, deals with help and stray arguments, opens the ini
 * file, then reads the fields one after another through small lambdas that share the parser, the
 * file and the error text. A value found on neither side leaves the field's default from the
 * header. The first bad value ends the parse with no settings, so a caller gets either a full set
 * or a text.
 */
#include "sandbox/SandboxSettings.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QSettings>

namespace {

struct Option {
    const char* name;
    const char* valueName; // nullptr for a flag
    const char* help;
};

// Apart from "settings", a name here is both the command line option and the ini key, and parse
// reads it again by the same literal: a new option needs an entry here and a read there. The
// defaults in the help are plain text; the values in force are the member initializers of
// SandboxSettings, so change both together.
const Option kOptions[] = {
    { "settings", "FILE", "Read these settings from an ini file first." },
    { "port", "N", "Port on 127.0.0.1 (0 picks a free one). Default 8765." },
    { "db", "FILE", "SQLite database file. Default ./sandbox.db." },
    { "reset", nullptr, "Start with an empty database." },
    { "allow-grant", nullptr,
        "Answer POST /api/sandbox/grant {\"amount\": RUPEES}: a deposit paid at once onto the "
        "signed-in caller's account (autoplay at cash tables)." },
    { "pin", "TEXT", "The code of every PIN sent. Default 123456." },
    { "country", "TEXT", "Country of the geolocation answer. Default India." },
    { "region", "TEXT", "Region of the geolocation answer. Default Maharashtra." },
    { "city", "TEXT", "City of the geolocation answer. Default Mumbai." },
    { "kyc-delay", "SECONDS",
        "Review time of a KYC document. Default 5. The review then verifies it, unless its full "
        "name or address contains \"mismatch\" (answered 201, details do not match) or "
        "\"reject\" (answered 202, rejected)." },
    { "withdraw-delay", "SECONDS", "Processing time of a withdrawal. Default 10." },
    { "withdraw-limit", "N", "Withdrawals allowed per day. Default 3." },
    { "withdraw-tax-rate", "RATE", "Tax share of a withdrawal (0..1). Default 0.3." },
    { "withdraw-commission-rate", "RATE",
        "Commission share of a withdrawal (0..1). Default 0.02." },
    { "seed", "N", "Seed of the made-up online counts and of the bots. Default 1." },
    { "bot-wait", "SECONDS", "Wait before bots fill a new table. Default 3." },
    { "ping-interval", "SECONDS", "Game hub keep-alive ping interval. Default 15." },
    { "client-timeout", "SECONDS", "Game hub client silence limit. Default 30." },
    { "handshake-timeout", "SECONDS", "Game hub handshake limit. Default 15." },
    { "seat-hold", "SECONDS",
        "How long a disconnected player keeps a seat between games. Default 30." },
    { "turn-time", "SECONDS", "A player's turn. Default 30." },
    { "declare-time", "SECONDS", "The declaration phase after a finish. Default 30." },
    { "count-down", "SECONDS", "Count-down before a deal and between deals. Default 10." },
    { "deal-time", "SECONDS", "Extra first turn while the toss and deal show. Default 9." },
    { "deal-time-no-toss", "SECONDS", "The same for a deal without a toss. Default 4." },
    { "think-min", "SECONDS", "Shortest think time of a bot. Default 1.5." },
    { "think-max", "SECONDS", "Longest think time of a bot. Default 4." },
    { "offline-play", "SECONDS", "Wait before an offline player's move is made. Default 5." },
    { "max-timeouts", "N", "Turns in a row played for a player before he drops. Default 3." },
    { "bot-skill", "PERCENT",
        "Share of the bots' moves weighed with the best arrangement (0-100). Default 50." },
    { "max-body", "BYTES", "Largest request body accepted. Default 1048576." },
    { "idle-timeout", "SECONDS", "An idle HTTP connection is closed after this. Default 30." },
    { "head-timeout", "SECONDS", "Time a request's head may take to arrive. Default 10." },
    { "connections-per-address", "N", "Open connections one address may hold. Default 128." },
    { "pins-per-minute", "N", "PINs sent per minute, all numbers together. Default 30." },
};

// One value from the command line, else from the ini file, else none.
std::optional<QString> lookup(
    const QCommandLineParser& parser, const QSettings* ini, const QString& name)
{
    if (parser.isSet(name))
        return parser.value(name);
    if (ini && ini->contains(name))
        return ini->value(name).toString();
    // None tells the caller to keep the default; it is not an error.
    return std::nullopt;
}

// Takes a whole number from min to max, blanks around it allowed; `out` is written only on
// success. For the port, " 8765 " passes, while "8765x" and "70000" fail.
bool toInt(const QString& text, std::int64_t min, std::int64_t max, std::int64_t* out)
{
    bool ok = false;
    const std::int64_t v = text.trimmed().toLongLong(&ok);
    if (!ok || v < min || v > max)
        return false;
    *out = v;
    return true;
}

bool toSeconds(const QString& text, double min, double* out)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !(v >= min && v <= 86400.0))
        return false;
    *out = v;
    return true;
}

// A share, not a percentage: "0.3" passes and "30" is refused. NaN fails here as in toSeconds.
bool toRate(const QString& text, double* out)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !(v >= 0.0 && v <= 1.0))
        return false;
    *out = v;
    return true;
}

} // namespace

// `error` must not be null, since failures write to it unchecked; `exitNow` may be. Help also
// comes back as none, with its text in `error`, and `exitNow` is what tells it from a failure.
std::optional<SandboxSettings> SandboxSettings::parse(
    const QStringList& args, QString* error, bool* exitNow)
{
    if (exitNow)
        *exitNow = false;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local rummy backend on 127.0.0.1."));
    const QCommandLineOption help = parser.addHelpOption();
    for (const Option& o : kOptions) {
        const QString name = QLatin1String(o.name);
        if (o.valueName)
            parser.addOption(
                QCommandLineOption(name, QLatin1String(o.help), QLatin1String(o.valueName)));
        else
            parser.addOption(QCommandLineOption(name, QLatin1String(o.help)));
    }
    // Unlike QCommandLineParser::process, parse returns on a bad option instead of ending the
    // program, which leaves printing and exit to the caller.
    if (!parser.parse(args)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    // Tested before the values are read, so `--help --port x` still gives the help; an unknown
    // option beside it has already failed above.
    if (parser.isSet(help)) {
        *error = parser.helpText();
        if (exitNow)
            *exitNow = true;
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("unexpected argument: ") + parser.positionalArguments().first();
        return std::nullopt;
    }

    // Stays null without --settings, which lookup takes as having no file to ask.
    std::unique_ptr<QSettings> ini;
    if (parser.isSet(QStringLiteral("settings"))) {
        const QString file = parser.value(QStringLiteral("settings"));
        // QSettings treats a missing file as an empty one and reports no error, so the check has
        // to be made here.
        if (!QFileInfo(file).isReadable()) {
            *error = QStringLiteral("cannot read settings file ") + file;
            return std::nullopt;
        }
        ini = std::make_unique<QSettings>(file, QSettings::IniFormat);
        if (ini->status() != QSettings::NoError) {
            *error = QStringLiteral("malformed settings file ") + file;
            return std::nullopt;
        }
    }

    SandboxSettings s;
    auto bad = [&](const QString& name, const QString& value) {
        *error = QStringLiteral("invalid value for ") + name + QStringLiteral(": ") + value;
    };
    // Serves fields of different widths: the value is parsed as 64 bits, checked, then cast to the
    // field's type. The limits passed must therefore fit that type, as 65535 fits the quint16 port
    // and 0xFFFFFFFF the quint32 seed.
    auto integer = [&](const char* key, std::int64_t min, std::int64_t max, auto& field) -> bool {
        const QString name = QLatin1String(key);
        if (auto v = lookup(parser, ini.get(), name)) {
            std::int64_t n = 0;
            if (!toInt(*v, min, max, &n)) {
                bad(name, *v);
                return false;
            }
            field = static_cast<std::remove_reference_t<decltype(field)>>(n);
        }
        return true;
    };
    auto rate = [&](const char* key, double& field) -> bool {
        const QString name = QLatin1String(key);
        if (auto v = lookup(parser, ini.get(), name)) {
            if (!toRate(*v, &field)) {
                bad(name, *v);
                return false;
            }
        }
        return true;
    };
    // `positive`: zero is refused too (a timer of no length would spin).
    auto seconds = [&](const char* key, bool positive, double& field) -> bool {
        const QString name = QLatin1String(key);
        if (auto v = lookup(parser, ini.get(), name)) {
            // A time that must not be zero starts at 0.001, one millisecond: "0" and "0.0005" are
            // refused for turn-time, while bot-wait accepts both.
            if (!toSeconds(*v, positive ? 0.001 : 0.0, &field)) {
                bad(name, *v);
                return false;
            }
        }
        return true;
    };
    auto text = [&](const char* key, QString& field) -> bool {
        const QString name = QLatin1String(key);
        if (auto v = lookup(parser, ini.get(), name)) {
            // An option given with an empty or blank value is an error, not a return to the
            // default.
            if (v->trimmed().isEmpty()) {
                bad(name, *v);
                return false;
            }
            field = v->trimmed();
        }
        return true;
    };

    // `||` stops at the first failed read, so the error names one value, the first bad one in this
    // order, and the fields already set in `s` are dropped with it. The two delays in whole
    // seconds may go up to 30 days, 2592000.
    if (!integer("port", 0, 65535, s.port) || !text("db", s.db) || !text("pin", s.pin)
        || !text("country", s.country) || !text("region", s.region) || !text("city", s.city)
        || !integer("kyc-delay", 0, 86400 * 30, s.kycDelay)
        || !integer("withdraw-delay", 0, 86400 * 30, s.withdrawDelay)
        || !integer("withdraw-limit", 0, 1000, s.withdrawLimit)
        || !rate("withdraw-tax-rate", s.withdrawTaxRate)
        || !rate("withdraw-commission-rate", s.withdrawCommissionRate)
        || !integer("seed", 0, 0xFFFFFFFFLL, s.seed) || !seconds("bot-wait", false, s.botWait)
        || !seconds("ping-interval", true, s.pingInterval)
        || !seconds("client-timeout", true, s.clientTimeout)
        || !seconds("handshake-timeout", true, s.handshakeTimeout)
        || !seconds("seat-hold", false, s.seatHold) || !seconds("turn-time", true, s.turnTime)
        || !seconds("declare-time", true, s.declareTime)
        || !seconds("count-down", false, s.countDown) || !seconds("deal-time", false, s.dealTime)
        || !seconds("deal-time-no-toss", false, s.dealTimeNoToss)
        || !seconds("think-min", false, s.thinkMin) || !seconds("think-max", false, s.thinkMax)
        || !seconds("offline-play", false, s.offlinePlay)
        || !integer("max-timeouts", 1, 100, s.maxTimeouts)
        || !integer("bot-skill", 0, 100, s.botSkill)
        || !integer("max-body", 1024, 256 * 1024 * 1024, s.maxBody)
        || !seconds("idle-timeout", true, s.idleTimeout)
        || !seconds("head-timeout", true, s.headTimeout)
        || !integer("connections-per-address", 1, 100000, s.connectionsPerAddress)
        || !integer("pins-per-minute", 1, 100000, s.pinsPerMinute))
        return std::nullopt;
    // Checked once both are known, defaults included: `--think-min 5` alone fails against the
    // default maximum of 4. Equal values pass.
    if (s.thinkMax < s.thinkMin) {
        *error = QStringLiteral("think-max must not be below think-min");
        return std::nullopt;
    }

    // On the command line the flag can only switch this on; a true in the file cannot be undone
    // there. In the file, toBool reads "0", "false" and an empty value as false and other text as
    // true.
    if (parser.isSet(QStringLiteral("reset")))
        s.reset = true;
    else if (ini && ini->contains(QStringLiteral("reset")))
        s.reset = ini->value(QStringLiteral("reset")).toBool();
    if (parser.isSet(QStringLiteral("allow-grant")))
        s.allowGrant = true;
    else if (ini && ini->contains(QStringLiteral("allow-grant")))
        s.allowGrant = ini->value(QStringLiteral("allow-grant")).toBool();
    return s;
}
