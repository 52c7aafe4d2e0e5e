#pragma once

#include <QString>
#include <functional>

// The transport's only log output goes through this hook so that net/ does not depend on the
// app's debug log; the app connects the two. Without a sink, lines go to qInfo.
namespace net {

using LogSink = std::function<void(const QString& line)>;

// An empty sink restores the default.
void setLogSink(LogSink sink);
void log(const QString& line);

} // namespace net
