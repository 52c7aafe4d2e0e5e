/*
 * Runs the sandbox server as a child and learns its address from the line it prints once it
 * listens. start() launches it with its database and log in a temporary folder, then collects
 * stdout until that line appears. On failure it reports the output so far with the end of the log,
 * and a child still running is left to the destructor.
 */
#include "bench/hub/SandboxProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>

namespace {

constexpr int kStartTimeoutMs = 20000;
constexpr int kStopTimeoutMs = 5000;

} // namespace

SandboxProcess::SandboxProcess(QString program)
    : _program(std::move(program))
{
}

SandboxProcess::~SandboxProcess()
{
    if (_process.state() == QProcess::NotRunning)
        return;
    // Asks politely first and kills only after 5 s. This runs before the members are destroyed, so
    // the child is stopped before its folder is removed.
    _process.terminate();
    if (!_process.waitForFinished(kStopTimeoutMs)) {
        _process.kill();
        _process.waitForFinished(kStopTimeoutMs);
    }
}

bool SandboxProcess::start(QString* error, const QStringList& settings)
{
    if (!_dir.isValid()) {
        *error = QStringLiteral("cannot create a temporary folder: ") + _dir.errorString();
        return false;
    }
    // The sandbox logs every hub call; a file keeps that out of the figures and out of a pipe
    // nobody reads.
    _process.setStandardErrorFile(_dir.filePath(QStringLiteral("sandbox.log")));
    // Port 0 lets the system choose a free port, which is why the origin has to be read from the
    // output.
    _process.start(_program,
        QStringList { QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
            _dir.filePath(QStringLiteral("sandbox.db")), QStringLiteral("--reset") }
            + settings);
    if (!_process.waitForStarted(kStartTimeoutMs)) {
        *error = QStringLiteral("cannot run %1: %2").arg(_program, _process.errorString());
        return false;
    }

    static const QRegularExpression listening(
        QStringLiteral("sandbox listening on (http://127\\.0\\.0\\.1:\\d+)"));
    QByteArray out;
    // Counts from the launch onwards, apart from the time already spent in waitForStarted.
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        // A child that exits early ends the wait at once instead of using up the 20 s.
        if (_process.state() == QProcess::NotRunning)
            break;
        // The floor of 1 ms keeps the timeout positive, since QProcess takes -1 as no limit.
        _process.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
        out += _process.readAllStandardOutput();
        const auto match = listening.match(QString::fromUtf8(out));
        if (match.hasMatch()) {
            _origin = match.captured(1);
            return true;
        }
    }
    *error = QStringLiteral("the sandbox did not start listening:\n") + QString::fromUtf8(out)
        + logTail();
    return false;
}

QString SandboxProcess::logTail() const
{
    QFile log(_dir.filePath(QStringLiteral("sandbox.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll().right(4000));
}
