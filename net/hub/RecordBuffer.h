#pragma once

#include "net/hub/HubLog.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace hub {

// Cuts the incoming text into records, each ended by the record separator 0x1E. One WebSocket
// message may hold several records, and a record may continue over several messages: the
// unfinished tail is kept for the next message. JSON escapes control characters inside strings,
// so a raw 0x1E is always a separator.
class RecordBuffer {
public:
    static constexpr char Separator = '\x1e';

    RecordBuffer(std::size_t maximumRecordSize, const HubLog& log);

    // Hands each complete record of `data` (without its separator) to `onRecord`, in order.
    // When onRecord returns false the feed stops at once and touches nothing more, so the
    // callback may destroy the buffer's owner.
    template <class OnRecord> void feed(std::string_view data, OnRecord&& onRecord);

    // Bytes of an unfinished record kept from earlier messages.
    std::size_t pendingSize() const { return _pending.size(); }

private:
    // Keeps an unfinished tail, or starts skipping it when it is over the limit.
    void keep(std::string_view tail);
    void dropOversized(std::size_t size);

    std::string _pending;
    bool _skipping = false; // inside an oversized record: drop up to the next separator
    std::size_t _maximumRecordSize;
    const HubLog& _log;
};

template <class OnRecord> void RecordBuffer::feed(std::string_view data, OnRecord&& onRecord)
{
    if (_skipping || !_pending.empty()) {
        const auto end = data.find(Separator);
        if (end == std::string_view::npos) {
            keep(data);
            return;
        }
        const bool skipped = std::exchange(_skipping, false);
        std::string record = std::move(_pending);
        _pending.clear();
        const auto head = data.substr(0, end);
        data.remove_prefix(end + 1);
        if (!skipped) {
            if (record.size() + head.size() > _maximumRecordSize) {
                dropOversized(record.size() + head.size());
            } else {
                record.append(head);
                if (!onRecord(std::string_view(record)))
                    return;
            }
        }
    }
    for (auto end = data.find(Separator); end != std::string_view::npos;
         end = data.find(Separator)) {
        const auto record = data.substr(0, end);
        data.remove_prefix(end + 1);
        if (record.size() > _maximumRecordSize)
            dropOversized(record.size());
        else if (!onRecord(record))
            return;
    }
    if (!data.empty())
        keep(data);
}

} // namespace hub
