/*
 * Holds the unfinished end of a message for the next feed().
 */
#include "net/hub/RecordBuffer.h"

namespace hub {

RecordBuffer::RecordBuffer(std::size_t maximumRecordSize, const HubLog& log)
    : _maximumRecordSize(maximumRecordSize)
    , _log(log)
{
}

void RecordBuffer::keep(std::string_view tail)
{
    if (_skipping)
        return;
    // With a limit of 100, 80 pending bytes and a tail of 30 make 110: both are dropped, and
    // feed() skips up to the next separator.
    if (_pending.size() + tail.size() > _maximumRecordSize) {
        dropOversized(_pending.size() + tail.size());
        _pending.clear();
        _pending.shrink_to_fit();
        _skipping = true;
        return;
    }
    _pending.append(tail);
}

void RecordBuffer::dropOversized(std::size_t size)
{
    _log.write("hub: record of over " + std::to_string(size) + " bytes dropped (limit "
        + std::to_string(_maximumRecordSize) + ")");
}

} // namespace hub
