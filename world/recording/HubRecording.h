#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

// A hub recording read back whole (see RecordFormat.h and RecordReader.h); the replay streams
// the file instead.
struct HubRecording {
    std::vector<nlohmann::json> records;
    // The file ended inside a line (the recording session stopped while writing it): that line
    // is left out.
    bool truncated = false;

    // Reads the file; none, with `error` filled, when it cannot be read, has no header, or a
    // whole line in it is not a record.
    static std::optional<HubRecording> read(const QString& path, QString& error);
    static std::optional<HubRecording> parse(const QByteArray& text, QString& error);
};
