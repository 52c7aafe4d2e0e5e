/*
 * Runs a script under Node as a child process and turns the JSON it prints into a RoundTrips.
 * run() first has the JsModules put the npm packages in place, then passes the job on stdin and
 * reads stdout and stderr once the child has ended. Each failure it detects returns no value and
 * puts the reason in *error, so the caller must pass a valid pointer. version() starts no process;
 * it reads the installed package's own description under the same prefix.
 */
#include "bench/hub/JsClientRun.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <nlohmann/json.hpp>

namespace {

constexpr int kRunTimeoutMs = 120000;

} // namespace

JsClientRun::JsClientRun(QString script, JsModules modules)
    : _script(std::move(script))
    , _modules(std::move(modules))
{
}

std::optional<RoundTrips> JsClientRun::run(
    const QString& hubUrl, const std::string& token, int warmup, int count, QString* error) const
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        *error = QStringLiteral("node is not installed");
        return std::nullopt;
    }
    if (!_modules.ensure(error))
        return std::nullopt;

    // The token goes through stdin: a command line is visible to every user of the machine.
    nlohmann::json job = nlohmann::json::object();
    job["hubUrl"] = hubUrl.toStdString();
    job["token"] = token;
    job["warmup"] = warmup;
    job["roundTrips"] = count;

    QProcess process;
    process.start(node, { _script, _modules.prefix() });
    if (!process.waitForStarted()) {
        *error = QStringLiteral("cannot run node: ") + process.errorString();
        return std::nullopt;
    }
    process.write(QByteArray::fromStdString(job.dump()));
    // Closing the channel gives the script its end of input; a reader that waits for the whole job
    // would otherwise hang until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(kRunTimeoutMs)) {
        process.kill();
        // Waits again so that the killed child is gone before the QProcess is destroyed.
        process.waitForFinished();
        *error = QStringLiteral("the Node client did not finish within %1 s")
                     .arg(kRunTimeoutMs / 1000);
        return std::nullopt;
    }

    const QByteArray out = process.readAllStandardOutput();
    const QString stderrText = QString::fromUtf8(process.readAllStandardError().right(4000));
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object. Empty
    // output, a crash message or a bare number therefore all end in the branch below, which quotes
    // what was printed.
    const nlohmann::json figures = nlohmann::json::parse(out.constData(), nullptr, false);
    if (!figures.is_object()) {
        *error = QStringLiteral("the Node client printed no figures (exit %1): %2%3")
                     .arg(process.exitCode())
                     .arg(QString::fromUtf8(out.left(2000)), stderrText);
        return std::nullopt;
    }
    if (figures.contains("error")) {
        *error = QStringLiteral("the Node client failed: ")
            + QString::fromStdString(figures.value("error", std::string())) + stderrText;
        return std::nullopt;
    }
    // at() throws on a missing key and get() on a wrong type; the handler turns both, and the
    // count check, into one kind of message.
    try {
        RoundTrips result;
        result.connectMs = figures.at("connectMs").get<double>();
        result.seconds = figures.at("seconds").get<double>();
        result.cpuSeconds = figures.at("cpuSeconds").get<double>();
        result.samplesUs = figures.at("samplesUs").get<std::vector<double>>();
        // The rates divide by the number of samples, so a run asked for 1000 round trips that
        // reports 999 is refused.
        if (result.samplesUs.size() != static_cast<std::size_t>(count))
            throw std::runtime_error("wrong number of samples");
        return result;
    } catch (const std::exception& e) {
        *error = QStringLiteral("the Node client's figures are malformed: ")
            + QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

QString JsClientRun::version() const
{
    QFile file(_modules.prefix() + QStringLiteral("/node_modules/@microsoft/signalr/package.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const nlohmann::json package
        = nlohmann::json::parse(file.readAll().constData(), nullptr, false);
    return package.is_object() ? QString::fromStdString(package.value("version", std::string()))
                               : QString();
}
