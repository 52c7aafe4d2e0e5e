#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <deque>

namespace engine {

// The debug log: short English lines to stderr, to a file in the data folder (appended, flushed
// per line) and to a memory ring of the last lines for a debug view. Callers must never write a
// secret here (tokens, PINs, passwords, payment links): the log is meant to be read and shared.
class Log {
public:
    static constexpr int kKeptLines = 200;

    static Log& instance();

    void write(const QString& line);
    // Appends to this file from now on; an empty path stops writing to a file.
    bool setFile(const QString& path);
    // Whether lines also go to stderr (on by default).
    void setEcho(bool echo) { _echo = echo; }
    // The last kept lines, oldest first, without time stamps.
    QStringList lines() const;
    bool contains(const QString& text) const;
    void clear();

    // Routes qDebug/qWarning/qCritical/qFatal messages into this log.
    static void installMessageHandler();

private:
    Log() = default;

    std::deque<QString> _lines;
    QFile _file;
    bool _echo = true;
};

// Writes one line to the debug log.
void log(const QString& line);

} // namespace engine
