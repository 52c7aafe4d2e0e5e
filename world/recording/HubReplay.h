#pragma once

#include "net/hub/Completion.h"
#include "world/WorldLink.h"
#include "world/recording/FrameStamp.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

class ReplayLink;

// Plays a hub recording (see RecordFormat.h) to the world in place of the server.
//
// The links its factory makes stand in for the recorded connections, in the order they were
// opened. The server's records reach them at their recorded frames: advance(), called once per
// frame after the frame's update, delivers every record due by the current frame, in file
// order. What the app sends (starts, invocations, stops) is compared with the recorded sends,
// one by one in order:
// - a recorded send holds back the records after it until the app makes a send; each matched
//   send lines the recording's frames up with the app's again (an app that reaches a send a
//   few frames later gets the server's answers that much later too);
// - a send that differs from the recorded one is reported with both messages, and the replay
//   goes on: an invocation still gets the recorded answer, so the app carries on as far as it
//   can; any other mismatch fails the app's operation;
// - a recorded send the app has not made `overdueFrames` frames after it was due is reported
//   and passed over (a minute at 60 frames a second by default: REST replies, which take real
//   time, move the app's frames against the recording's); a send after the end of the
//   recording is reported and fails.
// The records are taken from their source one at a time, as they come due, so a replay holds
// one record ahead of the app whatever the file's size. With a backlog set, the server's calls
// wait while the app has that many undelivered messages queued. The replay gives up when the app
// falls behind for good: its queue stays full, or its sends lag the recorded ones by more, for
// `behindFrames` frames (10 minutes by default).
// When every record is delivered the replay is finished. Main thread only.
class HubReplay : public QObject {
    Q_OBJECT
public:
    // The next record, or none at the end of the recording; `error` is filled when the record
    // there could not be read.
    using RecordSource = std::function<std::optional<nlohmann::json>(QString& error)>;

    HubReplay(RecordSource records, FrameSource frames, quint64 overdueFrames = 3600,
        QObject* parent = nullptr);
    HubReplay(std::vector<nlohmann::json> records, FrameSource frames, quint64 overdueFrames = 3600,
        QObject* parent = nullptr);
    ~HubReplay() override;

    // Links fed from this replay; they fail once it is gone.
    WorldLinkFactory factory();

    // How many messages the app has received and not handled yet, and how many it may hold.
    void setBacklog(std::function<std::size_t()> queued, std::size_t limit);
    void setBehindFrames(quint64 frames) { _behindFrames = frames; }

    void advance();
    bool finished() const { return _exhausted && !_current; }
    // The replay stopped at a record it could not read (the reason), or because the app fell
    // behind for good (gaveUp()).
    const QString& unreadable() const { return _unreadable; }
    bool gaveUp() const { return _gaveUp; }
    // The first differences found (at most keptDifferences), and how many there were.
    static constexpr int keptDifferences = 1000;
    const QStringList& differences() const { return _differences; }
    int differenceCount() const { return _differenceCount; }
    int sendsMatched() const { return _matched; }

signals:
    // One difference between the app's sends and the recorded ones, described for people.
    void differenceFound(const QString& report);

private:
    friend class ReplayLink;
    // Something the app sent, waiting to be compared with the recording.
    struct Send {
        int link = 0;
        quint64 frame = 0;
        nlohmann::json message; // kind and fields, as a record has them
        // Takes the recorded answer of an invocation under the recorded call number.
        std::function<void(int call)> bind;
        // Ends the app's operation with this failure.
        std::function<void(const QString& error)> refuse;
    };

    void sent(Send send);
    void schedulePump();
    void pump();
    void match(Send& send, const nlohmann::json& recorded);
    void deliver(const nlohmann::json& record);
    ReplayLink* link(int number) const;
    void report(const QString& text);

    // The record at the replay's position, taken from the source when needed.
    const nlohmann::json* current();
    void takeCurrent() { _current.reset(); }
    bool backlogFull(std::int64_t now);
    void giveUp(const QString& why);

    RecordSource _source;
    std::optional<nlohmann::json> _current;
    bool _exhausted = false;
    QString _unreadable;
    FrameSource _frames;
    quint64 _overdueFrames;
    quint64 _behindFrames = 36000;
    std::function<std::size_t()> _queued;
    std::size_t _backlogLimit = 0;
    // The frame since which the app's queue has been full, or -1.
    std::int64_t _fullSince = -1;
    bool _gaveUp = false;
    // Recorded frame + offset = the app's frame a record is due in.
    std::int64_t _offset = 0;
    std::deque<Send> _sends;
    std::vector<QPointer<ReplayLink>> _links;
    // Invocations waiting for their recorded completion, by recorded call number.
    std::map<int, hub::detail::Completion<nlohmann::json>> _calls;
    QStringList _differences;
    int _differenceCount = 0;
    int _matched = 0;
    bool _pumping = false;
    bool _pumpQueued = false;
};
