#pragma once

#include "world/WorldLink.h"
#include "world/recording/FrameStamp.h"

#include <QFile>
#include <QString>
#include <memory>
#include <nlohmann/json.hpp>

// Writes a session's hub traffic to a file as JSON lines (see RecordFormat.h), one line per
// message as it is handled, flushed at once: a crash keeps every line written before it.
// A failed write is logged once; the session goes on.
class HubRecorder : public std::enable_shared_from_this<HubRecorder> {
public:
    // Creates (or empties) the file and writes the header; none, with `error` filled, when
    // the file cannot be written.
    static std::shared_ptr<HubRecorder> open(
        const QString& path, FrameSource frames, QString& error);

    // A factory whose links are those of `inner`, recorded.
    WorldLinkFactory wrap(WorldLinkFactory inner);

    // Numbers the next link and the next invocation of the session.
    int newLink() { return ++_links; }
    int newCall() { return ++_calls; }
    // Writes one record of `link`, stamped with the current frame.
    void write(int link, nlohmann::json record);
    // Ends the file; later records are not written.
    void close();

private:
    HubRecorder(const QString& path, FrameSource frames);
    bool writeLine(const nlohmann::json& value);

    QFile _file;
    FrameSource _frames;
    int _links = 0;
    int _calls = 0;
    bool _failed = false;
};
