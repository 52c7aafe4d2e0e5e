/*
 * Launches a program, gathers its output until the marker shows up, and turns that moment into a
 * time since launch. After the settle time it reads the memory figures from /proc while the
 * process is still there, takes the scene steps from the output gathered up to the marker, and
 * only then ends the process. If the marker doesn't come, the process is ended as well and the
 * tail of its output goes into the error.
 */
#include "bench/startup/ChildRun.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTime>

namespace {

// Applies twice: to the process starting, then afresh to the marker appearing.
constexpr int kRunTimeoutMs = 60000;

// The resident memory of a running process, MiB.
void readMemory(qint64 pid, ChildRun& run)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The file gives kB: "VmRSS:   56320 kB" becomes 56320 / 1024 = 55.0.
        const auto value = [&] {
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble()
                / 1024.0;
        };
        if (line.startsWith("VmRSS:"))
            run.residentMiB = value();
        else if (line.startsWith("RssAnon:"))
            run.anonymousMiB = value();
        else if (line.startsWith("RssFile:"))
            run.fileMiB = value();
    }
}

// The app's log lines begin with the time of day ("20:15:22.919 load scene login").
void readSteps(const QByteArray& output, const QTime& started, ChildRun& run)
{
    static const QRegularExpression step(QStringLiteral(
        "^(\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d) ((load scene|first frame of scene) \\S+)"));
    for (const QByteArray& line : output.split('\n')) {
        const auto match = step.match(QString::fromUtf8(line));
        if (!match.hasMatch())
            continue;
        const QTime at = QTime::fromString(match.captured(1), QStringLiteral("HH:mm:ss.zzz"));
        // For a process started at 20:15:22.000, the line "20:15:22.919 load scene login" is
        // stored as "load scene login" at 919 ms.
        run.steps.emplace_back(match.captured(2), static_cast<double>(started.msecsTo(at)));
    }
}

// Asks the process to quit first and kills it only if it is still there after 5 s.
void end(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

std::optional<ChildRun> runToMarker(const QString& program, const QStringList& arguments,
    const QString& marker, int settleMs, QString& error)
{
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    // The marker may be on either stream (the app logs on standard error; its autoplay reports
    // moves on standard output).
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    const QTime started = QTime::currentTime();
    process.start(program, arguments);
    if (!process.waitForStarted(kRunTimeoutMs)) {
        error = QStringLiteral("cannot run %1: %2").arg(program, process.errorString());
        return std::nullopt;
    }
    QByteArray seen;
    const QDeadlineTimer deadline(kRunTimeoutMs);
    const QByteArray wanted = marker.toUtf8();
    while (!deadline.hasExpired() && process.state() == QProcess::Running) {
        process.waitForReadyRead(50);
        // Output is accumulated because a read may end in the middle of the marker.
        seen += process.readAllStandardOutput();
        if (!seen.contains(wanted))
            continue;
        ChildRun run;
        run.milliseconds = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        // The process keeps running meanwhile; whatever it writes is read and dropped.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < settleMs) {
            process.waitForReadyRead(static_cast<int>(settleMs - settle.elapsed()) + 1);
            process.readAllStandardOutput();
        }
        // Must come before the process is ended, as its /proc entry goes with it; figures that
        // can't be read stay 0.
        readMemory(process.processId(), run);
        readSteps(seen, started, run);
        end(process);
        return run;
    }
    // Reached when the time ran out or the program stopped by itself first.
    end(process);
    error = program + QStringLiteral(" never wrote \"") + marker
        + QStringLiteral("\"; its last output:\n") + QString::fromUtf8(seen.right(3000));
    return std::nullopt;
}
