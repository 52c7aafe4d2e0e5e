#pragma once

#include <functional>
#include <string>

namespace hub {

// Receives the connection's short diagnostic lines. Lines never carry tokens or queries.
using LogSink = std::function<void(const std::string& line)>;

// The log of one connection: its sink, or qInfo when none was given.
class HubLog {
public:
    explicit HubLog(LogSink sink = {});

    void write(const std::string& line) const;

private:
    LogSink _sink;
};

} // namespace hub
