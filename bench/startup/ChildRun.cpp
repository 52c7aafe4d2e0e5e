#include "bench/startup/ChildRun.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

namespace {

constexpr int kRunTimeoutMs = 30000;

// VmRSS of a running process, MiB.
double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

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
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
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
        seen += process.readAllStandardError();
        if (!seen.contains(wanted))
            continue;
        ChildRun run;
        run.milliseconds = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        // The process keeps running meanwhile; whatever it writes is read and dropped.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < settleMs) {
            process.waitForReadyRead(static_cast<int>(settleMs - settle.elapsed()) + 1);
            process.readAllStandardError();
        }
        run.residentMiB = residentMiB(process.processId());
        end(process);
        return run;
    }
    end(process);
    error = program + QStringLiteral(" never wrote \"") + marker
        + QStringLiteral("\"; its last output:\n") + QString::fromUtf8(seen.right(3000));
    return std::nullopt;
}
