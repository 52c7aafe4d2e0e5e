/*
 * Passes transport log lines to one process-wide sink, or to qInfo when none is set.
 */
#include "net/NetLog.h"

#include <QDebug>

namespace net {

namespace {

LogSink& sink()
{
    // Built on first use, so it exists however early a line is logged.
    static LogSink current;
    return current;
}

} // namespace

void setLogSink(LogSink sink)
{
    net::sink() = std::move(sink);
}

void log(const QString& line)
{
    if (const auto& current = sink())
        current(line);
    else
        qInfo().noquote() << line;
}

} // namespace net
