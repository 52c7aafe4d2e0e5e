/*
 * Runs the sandbox executable as a child process: start() launches it and reads standard output
 * until the listening line yields the origin, while kill() and log() gather its standard error in
 * one text that spans restarts.
 */
#include "tests/play/SandboxProcess.h"

#include <QElapsedTimer>

SandboxProcess::SandboxProcess(QStringList arguments)
    : _arguments(std::move(arguments))
{
}

SandboxProcess::~SandboxProcess()
{
    kill();
}

bool SandboxProcess::start()
{
    _origin.clear();
    _process.setProgram(QStringLiteral(RUMMY_SANDBOX_EXE));
    _process.setArguments(_arguments);
    _process.start();
    if (!_process.waitForStarted(10000))
        return false;
    const QByteArray prefix = "sandbox listening on ";
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 && _process.state() == QProcess::Running) {
        _process.waitForReadyRead(100);
        out += _process.readAllStandardOutput();
        const auto at = out.indexOf(prefix);
        const auto end = out.indexOf('\n', at);
        // Waits for the newline too, so an address split between two reads is not taken half
        // complete.
        if (at >= 0 && end > at) {
            _origin = QString::fromUtf8(out.mid(at + prefix.size(), end - at - prefix.size()));
            return true;
        }
    }
    return false;
}

void SandboxProcess::kill()
{
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.kill();
    _process.waitForFinished(10000);
    // Collects the last error output before another start() reuses _process.
    log();
}

QString SandboxProcess::log()
{
    _log += QString::fromUtf8(_process.readAllStandardError());
    return _log;
}
