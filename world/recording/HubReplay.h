#pragma once

#include "net/hub/Completion.h"
#include "world/WorldLink.h"
#include "world/recording/FrameStamp.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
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
//   and passed over; a send after the end of the recording is reported and fails.
// When every record is delivered the replay is finished. Main thread only.
class HubReplay : public QObject {
    Q_OBJECT
public:
    HubReplay(std::vector<nlohmann::json> records, FrameSource frames, quint64 overdueFrames = 600,
        QObject* parent = nullptr);
    ~HubReplay() override;

    // Links fed from this replay; they fail once it is gone.
    WorldLinkFactory factory();

    void advance();
    bool finished() const { return _cursor == _records.size(); }
    const QStringList& differences() const { return _differences; }
    int sendsMatched() const { return _matched; }

signals:
    // One difference between the app's sends and the recorded ones, described for people.
    void differenceFound(const QString& report);
    // Every record has been delivered.
    void replayFinished();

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

    std::vector<nlohmann::json> _records;
    FrameSource _frames;
    quint64 _overdueFrames;
    std::size_t _cursor = 0;
    // Recorded frame + offset = the app's frame a record is due in.
    std::int64_t _offset = 0;
    std::deque<Send> _sends;
    std::vector<QPointer<ReplayLink>> _links;
    // Invocations waiting for their recorded completion, by recorded call number.
    std::map<int, hub::detail::Completion<nlohmann::json>> _calls;
    QStringList _differences;
    int _matched = 0;
    bool _pumping = false;
    bool _pumpQueued = false;
    bool _finishAnnounced = false;
};
