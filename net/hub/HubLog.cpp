/*
 * Passes each line straight to the sink, falling back to Qt's info log without one.
 */
#include "net/hub/HubLog.h"

#include <QDebug>
#include <QString>

namespace hub {

HubLog::HubLog(LogSink sink)
    : _sink(std::move(sink))
{
}

void HubLog::write(const std::string& line) const
{
    if (_sink)
        _sink(line);
    else
        qInfo().noquote() << QString::fromStdString(line);
}

} // namespace hub
