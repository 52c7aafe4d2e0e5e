/*
 * Runs the payment scripts as child processes. payInBrowser runs install.sh first and returns its
 * outcome at once if that fails, then runs pay.js with a temporary profile directory. Both go
 * through run, which turns exit status and merged output into a BrowserOutcome.
 */
#include "tests/wallet/BrowserPayment.h"

#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

QString sourceDir()
{
    return QStringLiteral(WALLET_BROWSER_SCRIPTS);
}

// Runs a program to its end while the event loop keeps serving the sandbox.
BrowserOutcome run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    QDeadlineTimer deadline(timeoutMs);
    // A turn waits at most 10 ms in waitForFinished, so the event loop is served again soon after;
    // the deadline is looked at between turns.
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(10);
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(2000);
        return { false, u"timed out: "_s + QString::fromUtf8(process.readAll()) };
    }
    const QString output = QString::fromUtf8(process.readAll()).trimmed();
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // A failure that printed nothing is described by the process's own error text.
    return { ok, output.isEmpty() && !ok ? process.errorString() : output };
}

} // namespace

BrowserOutcome payInBrowser(const QUrl& link, bool pay)
{
    const QString modules = QStringLiteral(WALLET_BROWSER_MODULES);
    const BrowserOutcome installed
        = run(u"bash"_s, { sourceDir() + u"/install.sh"_s, modules }, 180000);
    if (!installed.ok)
        return installed;
    TempDir profile;
    return run(u"node"_s,
        { sourceDir() + u"/pay.js"_s, modules, link.toString(), pay ? u"success"_s : u"fail"_s,
            profile.path() },
        60000);
}
