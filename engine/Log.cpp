/*
 * Cleans lines of text and hands them to a ring in memory, to stderr and to a file. Calls of log()
 * and, once the handler is installed, Qt's own messages meet in write, which escapes the line
 * first so that the outputs agree; stderr and the file also get the time. Until a file is first
 * opened, stamped lines wait in _early for setFile to write them out. warn is a separate way to
 * stderr for when echo is off.
 */
#include "engine/Log.h"

#include <QDateTime>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace engine {

Log& Log::instance()
{
    static Log log;
    return log;
}

namespace {

bool needsEscape(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028
        || c == 0x2029
        // Direction overrides and isolates: they make a line read other than it is.
        || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void appendEscape(QString& out, char16_t c)
{
    switch (c) {
    case u'\n':
        out += u"\\n"_s;
        return;
    case u'\r':
        out += u"\\r"_s;
        return;
    case u'\t':
        out += u"\\t"_s;
        return;
    default:
        break;
    }
    if (c < 0x100)
        out += u"\\x%1"_s.arg(unsigned(c), 2, 16, QChar(u'0'));
    else
        out += u"\\u%1"_s.arg(unsigned(c), 4, 16, QChar(u'0'));
}

} // namespace

QString Log::clean(const QString& line)
{
    // Cut before escaping, so that a huge line costs no more than a long one.
    const qsizetype kept = std::min(line.size(), kMaxLineChars);
    QString out;
    out.reserve(kept + 16);
    for (qsizetype i = 0; i < kept; ++i) {
        const char16_t c = line[i].unicode();
        if (needsEscape(c))
            appendEscape(out, c);
        else
            out += QChar(c);
    }
    // Escaping can lengthen a line past the limit even when its input was short enough: 1500 line
    // breaks become 3000 characters, are cut to 2000 and get the note "[cut, 1500 characters in
    // all]". The note comes on top of the limit.
    if (kept < line.size() || out.size() > kMaxLineChars) {
        out.truncate(kMaxLineChars);
        out += u" [cut, %1 characters in all]"_s.arg(line.size());
    }
    return out;
}

void Log::write(const QString& raw)
{
    const QString line = clean(raw);
    _lines.push_back(line);
    while (_lines.size() > kKeptLines)
        _lines.pop_front();
    const QByteArray stamped
        = (QTime::currentTime().toString(u"HH:mm:ss.zzz"_s) + u' ' + line + u'\n').toUtf8();
    if (_echo) {
        std::fwrite(stamped.constData(), 1, size_t(stamped.size()), stderr);
        std::fflush(stderr);
    }
    if (!_hadFile) {
        _early.push_back(stamped);
        while (_early.size() > kKeptLines)
            _early.pop_front();
    }
    if (_file.isOpen()) {
        // An empty file takes a line of whatever length, as rotating would gain nothing. With a
        // limit of 100 bytes, a file of 80 and a line of 30 rotate first.
        if (_file.size() > 0 && _file.size() + stamped.size() > _maxFileBytes)
            rotate();
        _file.write(stamped);
        _file.flush();
    }
}

void Log::rotate()
{
    const QString path = _file.fileName();
    const QString previous = path + u".1"_s;
    _file.close();
    // QFile::rename does not overwrite, so the older file has to go first.
    QFile::remove(previous);
    QFile::rename(path, previous);
    _file.setFileName(path);
    // Should the new file not open, the log goes on to stderr and the ring.
    _file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

bool Log::setFile(const QString& path, qint64 maxBytes)
{
    _maxFileBytes = maxBytes;
    if (_file.isOpen())
        _file.close();
    if (path.isEmpty())
        return true;
    _file.setFileName(path);
    if (!_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        // No file is open at this point, so this line goes to the ring, to stderr if echo is on,
        // and to _early if no file was ever opened.
        write(u"log: cannot open %1: %2"_s.arg(path, _file.errorString()));
        return false;
    }
    // Only the first file that opens gets the early lines; a later change of file starts without
    // them.
    if (!std::exchange(_hadFile, true))
        for (const QByteArray& line : std::exchange(_early, {}))
            _file.write(line);
    _file.flush();
    return true;
}

QStringList Log::lines() const
{
    return QStringList(_lines.begin(), _lines.end());
}

bool Log::contains(const QString& text) const
{
    for (const QString& line : _lines)
        if (line.contains(text))
            return true;
    return false;
}

void Log::clear()
{
    _lines.clear();
}

void Log::warn(const QString& message)
{
    // With echo on, write has already printed the text. Messages from the handler begin with their
    // kind, so a quiet prefix must include it, as in "warning: ".
    if (_echo || _warned.contains(message))
        return;
    for (const QString& prefix : _quiet)
        if (message.startsWith(prefix))
            return;
    _warned.insert(message);
    std::fprintf(stderr, "%s\n", qUtf8Printable(clean(message)));
    std::fflush(stderr);
}

namespace {

void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // A message raised while the log itself writes must not come back into it.
    static bool writing = false;
    if (writing) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        return;
    }
    writing = true;
    // Indexed by the value of QtMsgType, so the order must stay as in that enum, where info comes
    // last.
    static const char* const kinds[] = { "debug", "warning", "critical", "fatal", "info" };
    const int kind = int(type) >= 0 && int(type) < 5 ? int(type) : 0;
    const QString line = QString::fromLatin1(kinds[kind]) + u": "_s + message;
    Log::instance().write(line);
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        Log::instance().warn(line);
    writing = false;
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

void Log::installMessageHandler()
{
    qInstallMessageHandler(messageHandler);
}

void log(const QString& line)
{
    Log::instance().write(line);
}

} // namespace engine
