#include "engine/Log.h"

#include <QDateTime>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace engine {

Log& Log::instance()
{
    static Log log;
    return log;
}

void Log::write(const QString& line)
{
    _lines.push_back(line);
    while (_lines.size() > kKeptLines)
        _lines.pop_front();
    const QByteArray stamped
        = (QTime::currentTime().toString(u"HH:mm:ss.zzz"_s) + u' ' + line + u'\n').toUtf8();
    if (_echo) {
        std::fwrite(stamped.constData(), 1, size_t(stamped.size()), stderr);
        std::fflush(stderr);
    }
    if (_file.isOpen()) {
        _file.write(stamped);
        _file.flush();
    }
}

bool Log::setFile(const QString& path)
{
    if (_file.isOpen())
        _file.close();
    if (path.isEmpty())
        return true;
    _file.setFileName(path);
    if (!_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        write(u"log: cannot open %1: %2"_s.arg(path, _file.errorString()));
        return false;
    }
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
    static const char* const kinds[] = { "debug", "warning", "critical", "fatal", "info" };
    const int kind = int(type) >= 0 && int(type) < 5 ? int(type) : 0;
    Log::instance().write(QString::fromLatin1(kinds[kind]) + u": "_s + message);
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
