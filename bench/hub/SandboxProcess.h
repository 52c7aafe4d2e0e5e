#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A rummy-sandbox child on a free loopback port with a fresh database in a temporary folder;
// it is ended with this object.
class SandboxProcess {
public:
    explicit SandboxProcess(QString program);
    ~SandboxProcess();

    // Starts the sandbox (with `settings`, such as faster table timers, after its own port and
    // database) and waits for it to listen; false with the reason otherwise.
    bool start(QString* error, const QStringList& settings = {});
    // "http://127.0.0.1:PORT" once started.
    const QString& origin() const { return _origin; }

private:
    QString logTail() const;

    QString _program;
    QTemporaryDir _dir;
    QProcess _process;
    QString _origin;
};
