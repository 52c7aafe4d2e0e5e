#pragma once

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>

namespace engine {

// The debug log: short English lines to stderr, to a file in the data folder (appended, flushed
// per line) and to a memory ring of the last lines for a debug view. Callers must never write a
// secret here (tokens, PINs, passwords, payment links): the log is meant to be read and shared.
//
// Lines often quote what a server sent, so every line is made safe first: control and line
// separator characters are written as escapes (one call is one line; nobody can forge a line),
// and a very long line is cut. The file is rotated at a fixed size, keeping one previous file
// (the file's name with ".1" added).
class Log {
public:
    static constexpr int kKeptLines = 200;
    static constexpr qsizetype kMaxLineChars = 2000;
    static constexpr qint64 kDefaultMaxFileBytes = 2 * 1024 * 1024;

    static Log& instance();

    void write(const QString& line);
    // Appends to this file from now on; an empty path stops writing to a file. Once the file
    // would pass `maxBytes`, it becomes the previous file and a new one is started.
    bool setFile(const QString& path, qint64 maxBytes = kDefaultMaxFileBytes);
    // Whether lines also go to stderr (on by default). With echo off, the warnings and errors
    // that come through the message handler still go to stderr, each text once, except those
    // starting with a quiet prefix (notices of the environment that the app deals with itself).
    void setEcho(bool echo) { _echo = echo; }
    void setQuietWarnings(QStringList prefixes) { _quiet = std::move(prefixes); }
    // The last kept lines, oldest first, without time stamps.
    QStringList lines() const;
    bool contains(const QString& text) const;
    void clear();

    // `line` as it is written: escaped and cut.
    static QString clean(const QString& line);

    // Routes qDebug/qWarning/qCritical/qFatal messages into this log.
    static void installMessageHandler();
    // A warning or error: to stderr while echo is off (see setEcho). It is logged apart.
    void warn(const QString& message);

private:
    Log() = default;
    void rotate();

    std::deque<QString> _lines;
    QFile _file;
    qint64 _maxFileBytes = kDefaultMaxFileBytes;
    bool _echo = true;
    QStringList _quiet;
    QSet<QString> _warned; // the texts already shown on stderr
    // Lines written before the first file was set, for that file.
    std::deque<QByteArray> _early;
    bool _hadFile = false;
};

// Writes one line to the debug log.
void log(const QString& line);

} // namespace engine
