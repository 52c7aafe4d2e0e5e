/*
 * Keeps an npm install under one folder and decides whether it is still current by comparing lock
 * files byte for byte. ensure() returns at once when installed() agrees; otherwise it drops the
 * marker installed-lock.json, copies the package files in, runs npm there and writes the marker
 * last. An install that fails or is cut short thus leaves no marker, and the next call starts
 * over.
 */
#include "bench/hub/JsModules.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace {

constexpr int kInstallTimeoutMs = 10 * 60 * 1000;

// Gives an empty array for an unreadable file as well as for an empty one, so callers must treat
// empty as absent.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool replace(const QString& from, const QString& to)
{
    // QFile::copy refuses to overwrite, so an older copy has to go first.
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

JsModules::JsModules(QString prefix, QString lockDir)
    : _prefix(std::move(prefix))
    , _lockDir(std::move(lockDir))
{
}

bool JsModules::installed() const
{
    const QByteArray lock = contents(_lockDir + QStringLiteral("/package-lock.json"));
    // The marker is compared, not the prefix's package-lock.json, because that one is copied
    // before npm runs and would match even after a failed install. The empty check keeps two
    // missing files from counting as equal.
    return !lock.isEmpty() && lock == contents(_prefix + QStringLiteral("/installed-lock.json"))
        && QFile::exists(_prefix + QStringLiteral("/node_modules/@microsoft/signalr/package.json"));
}

bool JsModules::ensure(QString* error) const
{
    if (installed())
        return true;
    const QString npm = QStandardPaths::findExecutable(QStringLiteral("npm"));
    if (npm.isEmpty()) {
        *error = QStringLiteral("npm is not installed, cannot get @microsoft/signalr");
        return false;
    }
    std::fprintf(stderr, "installing @microsoft/signalr from %s/package-lock.json into %s\n",
        qPrintable(_lockDir), qPrintable(_prefix));

    const QString installedLock = _prefix + QStringLiteral("/installed-lock.json");
    QFile::remove(installedLock);
    if (!QDir().mkpath(_prefix)
        || !replace(
            _lockDir + QStringLiteral("/package.json"), _prefix + QStringLiteral("/package.json"))
        || !replace(_lockDir + QStringLiteral("/package-lock.json"),
            _prefix + QStringLiteral("/package-lock.json"))) {
        *error = QStringLiteral("cannot copy the package files into ") + _prefix;
        return false;
    }

    const QString logPath = _prefix + QStringLiteral("/npm.log");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Both streams go to a file, which leaves no pipe to drain and keeps the full log for the
    // error message.
    process.setStandardOutputFile(logPath);
    process.start(npm,
        { QStringLiteral("ci"), QStringLiteral("--prefix"), _prefix,
            QStringLiteral("--ignore-scripts"), QStringLiteral("--no-audit"),
            QStringLiteral("--no-fund") });
    // Also false when npm could not be started, so that case is reported by the same branch as a
    // timeout.
    const bool finished = process.waitForFinished(kInstallTimeoutMs);
    if (!finished)
        process.kill();
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error
            = QStringLiteral("cannot install @microsoft/signalr from package-lock.json (%1):\n%2")
                  .arg(logPath, QString::fromUtf8(contents(logPath).right(4000)));
        return false;
    }
    if (!QFile::copy(_lockDir + QStringLiteral("/package-lock.json"), installedLock)) {
        *error = QStringLiteral("cannot write ") + installedLock;
        return false;
    }
    return true;
}
