/*
 * Plays recorded hub traffic back to the app through ReplayLinks and checks that the app sends
 * what the recording has. App sends arrive in sent(), which queues a pump; advance() pumps
 * directly. pump() walks the records in order: a recorded send waits for an app send and goes to
 * match(), which sets the frame offset, and other records go to deliver() once due. Differences
 * are reported and the replay goes on, unless the app falls too far behind and giveUp() ends it.
 */
#include "world/recording/HubReplay.h"

#include "world/recording/RecordFormat.h"
#include "world/recording/ReplayLink.h"

#include <QMetaObject>

namespace {

QString qtext(const std::string& text)
{
    return QString::fromStdString(text);
}

QString errorOf(const nlohmann::json& record)
{
    return qtext(record.value("error", ""));
}

// A start is compared by the hub's path only: the host and port are the deployment's.
nlohmann::json comparable(const nlohmann::json& message)
{
    nlohmann::json kept = message;
    if (kept.value("kind", "") == "start")
        kept["url"] = QUrl(qtext(kept.value("url", ""))).path().toStdString();
    // Frame, time and call number may differ between runs that behave alike, so they are left out;
    // match() compares the link number separately.
    for (const char* stamp : { "frame", "t", "link", "call" })
        kept.erase(stamp);
    return kept;
}

} // namespace

HubReplay::HubReplay(
    RecordSource records, FrameSource frames, quint64 overdueFrames, QObject* parent)
    : QObject(parent)
    , _source(std::move(records))
    , _frames(std::move(frames))
    , _overdueFrames(overdueFrames)
{
}

HubReplay::HubReplay(
    std::vector<nlohmann::json> records, FrameSource frames, quint64 overdueFrames, QObject* parent)
    : HubReplay(
        [records = std::move(records), next = std::size_t(0)](
            QString&) mutable -> std::optional<nlohmann::json> {
            if (next == records.size())
                return std::nullopt;
            return std::move(records[next++]);
        },
        std::move(frames), overdueFrames, parent)
{
}

HubReplay::~HubReplay() = default;

WorldLinkFactory HubReplay::factory()
{
    return [replay = QPointer<HubReplay>(this)](
               const QUrl& url, const hub::HubConnectionOptions&) -> std::unique_ptr<WorldLink> {
        // The factory may outlive the replay; its links then get a null replay.
        if (!replay)
            return std::make_unique<ReplayLink>(nullptr, 0, url);
        // Numbers start at 1, so link() finds number n at index n - 1.
        auto link = std::make_unique<ReplayLink>(
            replay.data(), static_cast<int>(replay->_links.size()) + 1, url);
        replay->_links.emplace_back(link.get());
        return link;
    };
}

void HubReplay::setBacklog(std::function<std::size_t()> queued, std::size_t limit)
{
    _queued = std::move(queued);
    _backlogLimit = limit;
}

void HubReplay::advance()
{
    pump();
}

const nlohmann::json* HubReplay::current()
{
    if (!_current && !_exhausted) {
        QString error;
        // Records are fetched one at a time, and the end is remembered so that the source is not
        // asked again after returning none.
        _current = _source(error);
        if (!_current) {
            _exhausted = true;
            _unreadable = error;
        }
    }
    return _current ? &*_current : nullptr;
}

bool HubReplay::backlogFull(std::int64_t now)
{
    // Room in the queue, or no queue set, restarts the count of frames spent full.
    if (!_queued || _queued() < _backlogLimit) {
        _fullSince = -1;
        return false;
    }
    if (_fullSince < 0)
        _fullSince = now;
    // Counted from the first full frame: full at 100 and still full at 130 gives 30, and only a
    // count above _behindFrames gives up.
    if (now - _fullSince > static_cast<std::int64_t>(_behindFrames))
        giveUp(QStringLiteral("the app has not taken a message for ")
            + QString::number(now - _fullSince) + QStringLiteral(" frames with ")
            + QString::number(_queued()) + QStringLiteral(" waiting"));
    return true;
}

void HubReplay::giveUp(const QString& why)
{
    _gaveUp = true;
    report(QStringLiteral("the app fell behind the recording for good: ") + why);
    // With no current record and the source marked exhausted, current() returns null, which ends
    // the loop in pump().
    _current.reset();
    _exhausted = true;
}

void HubReplay::sent(Send send)
{
    send.frame = _frames ? _frames().frame : 0;
    _sends.push_back(std::move(send));
    // Pumping waits for the event loop, so a send is not answered inside the call that makes it.
    schedulePump();
}

void HubReplay::schedulePump()
{
    if (_pumpQueued)
        return;
    _pumpQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so a send made during this pump can queue another.
            _pumpQueued = false;
            pump();
        },
        Qt::QueuedConnection);
}

void HubReplay::pump()
{
    // Delivering a record may run code that calls back in here; the outer loop then carries on, so
    // records are not handled out of order.
    if (_pumping)
        return;
    _pumping = true;
    const auto now = static_cast<std::int64_t>(_frames ? _frames().frame : 0);
    while (const nlohmann::json* next = current()) {
        const nlohmann::json& recorded = *next;
        // Recorded frames are shifted by the last match: a send recorded in frame 100 but made in
        // 103 sets the offset to 3, so a record of frame 110 is due in 113.
        const auto due = static_cast<std::int64_t>(recorded.value("frame", 0ull)) + _offset;
        if (record::isSend(recorded.value("kind", ""))) {
            if (_sends.empty()) {
                // With a due frame of 113 and _overdueFrames of 60, the send is awaited through
                // frame 173 and reported missing from 174 on.
                if (now <= due + static_cast<std::int64_t>(_overdueFrames))
                    break;
                report(QStringLiteral("the recording has the app send ") + record::shown(recorded)
                    + QStringLiteral(" in frame ") + QString::number(due)
                    + QStringLiteral("; it had not by frame ") + QString::number(now));
                takeCurrent();
                continue;
            }
            Send send = std::move(_sends.front());
            _sends.pop_front();
            // Moved out before takeCurrent(), because match() still needs the record and
            // `recorded` refers to the slot being given up.
            const nlohmann::json matched = std::move(*_current);
            takeCurrent();
            match(send, matched);
            if (_offset > static_cast<std::int64_t>(_behindFrames))
                giveUp(QStringLiteral("its sends come ") + QString::number(_offset)
                    + QStringLiteral(" frames after the recorded ones"));
            continue;
        }
        // The app is already past this point (it sent early): what preceded its send comes now.
        if (!_sends.empty() || due <= now) {
            // A full queue holds back server calls, and whatever was recorded after the held one
            // waits too, which keeps the order.
            if (recorded.value("kind", "") == "call" && backlogFull(now))
                break;
            const nlohmann::json delivered = std::move(*_current);
            takeCurrent();
            deliver(delivered);
            continue;
        }
        break;
    }
    if (finished()) {
        while (!_sends.empty()) {
            Send send = std::move(_sends.front());
            _sends.pop_front();
            report(QStringLiteral("the app sent ") + record::shown(send.message)
                + QStringLiteral(" in frame ") + QString::number(send.frame)
                + QStringLiteral(" after the end of the recording"));
            if (send.refuse)
                send.refuse(QStringLiteral("Not in the recording."));
        }
    }
    _pumping = false;
}

void HubReplay::match(Send& send, const nlohmann::json& recorded)
{
    const auto recordedFrame = static_cast<std::int64_t>(recorded.value("frame", 0ull));
    // Replaced at each match, not summed, so an app that catches up brings it back down; it is
    // negative when the app sends early.
    _offset = static_cast<std::int64_t>(send.frame) - recordedFrame;
    const bool same = comparable(send.message) == comparable(recorded)
        && send.link == recorded.value("link", 0);
    if (same)
        ++_matched;
    else
        report(QStringLiteral("in frame ") + QString::number(send.frame)
            + QStringLiteral(" the app sent ") + record::shown(send.message)
            + QStringLiteral(" on connection ") + QString::number(send.link)
            + QStringLiteral(" where the recording has ") + record::shown(recorded)
            + QStringLiteral(" on connection ") + QString::number(recorded.value("link", 0))
            + QStringLiteral(" (recorded in frame ") + QString::number(recordedFrame)
            + QStringLiteral(")"));
    // An invocation that differs is still bound to the recorded call, so the recorded completion
    // can answer it; other mismatches are refused.
    const bool bothInvoke
        = send.message.value("kind", "") == "invoke" && recorded.value("kind", "") == "invoke";
    if (bothInvoke && send.bind)
        send.bind(recorded.value("call", 0));
    else if (!same && send.refuse)
        send.refuse(QStringLiteral("Not what the recording has."));
}

void HubReplay::deliver(const nlohmann::json& record)
{
    const std::string kind = record.value("kind", "");
    if (kind == "completion") {
        const auto call = _calls.find(record.value("call", 0));
        if (call == _calls.end())
            return;
        // Copied and erased before it is settled, so code that this wakes can change _calls
        // without touching the entry in use.
        auto outcome = call->second;
        _calls.erase(call);
        if (record.contains("error"))
            outcome.reject(errorOf(record));
        else
            outcome.resolve(record.value("result", nlohmann::json()));
        return;
    }
    ReplayLink* target = link(record.value("link", 0));
    if (!target)
        return;
    if (kind == "call")
        target->serverCall(
            qtext(record.value("method", "")), record.value("args", nlohmann::json::array()));
    else if (kind == "started")
        target->started();
    else if (kind == "startFailed")
        target->startFailed(errorOf(record));
    else if (kind == "reconnecting")
        target->lost(errorOf(record));
    else if (kind == "reconnected")
        target->restored();
    else if (kind == "closed")
        target->ended(errorOf(record));
    else if (kind == "errorOccurred")
        target->failed(errorOf(record));
}

ReplayLink* HubReplay::link(int number) const
{
    if (number < 1 || static_cast<std::size_t>(number) > _links.size())
        return nullptr;
    // Null once the link is deleted; deliver() then drops the record.
    return _links[static_cast<std::size_t>(number) - 1].data();
}

void HubReplay::report(const QString& text)
{
    ++_differenceCount;
    // Only the stored list is capped: the count keeps rising and the signal still carries each
    // difference.
    if (_differences.size() < keptDifferences)
        _differences.push_back(text);
    emit differenceFound(text);
}
