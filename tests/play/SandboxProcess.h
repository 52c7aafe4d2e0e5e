#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The built rummy-sandbox as a process of its own on 127.0.0.1 (port 0), for tests that kill
// it the hard way and start it again on the same database.
class SandboxProcess {
public:
    explicit SandboxProcess(QStringList arguments);
    ~SandboxProcess();
    SandboxProcess(const SandboxProcess&) = delete;
    SandboxProcess& operator=(const SandboxProcess&) = delete;

    // Starts it and waits (10 s at most) for the line that gives its address; false when it
    // did not come up.
    bool start();
    // SIGKILL: no shutdown of any kind runs. Waits until the process is gone.
    void kill();
    // "http://127.0.0.1:<port>" of the running process.
    const QString& origin() const { return _origin; }
    // What it wrote to its error output so far (its log).
    QString log();

private:
    QStringList _arguments;
    QProcess _process;
    QString _origin;
    QString _log;
};
