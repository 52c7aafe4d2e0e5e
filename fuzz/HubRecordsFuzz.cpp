// The client's record buffer: a stream cut into messages at arbitrary points must give the same
// records, in the same order, as the stream read whole; records over the limit are dropped and
// never make the buffer hold more than the limit.
#include "fuzz/FuzzSupport.h"
#include "net/hub/RecordBuffer.h"

#include <string>
#include <vector>

namespace {

// Every record of `stream` within `limit`, as a whole-stream reading gives them; an oversized
// record, or an unfinished tail, gives nothing.
std::vector<std::string> expectedRecords(std::string_view stream, std::size_t limit)
{
    std::vector<std::string> out;
    for (auto end = stream.find(hub::RecordBuffer::Separator); end != std::string_view::npos;
         end = stream.find(hub::RecordBuffer::Separator)) {
        if (end <= limit)
            out.emplace_back(stream.substr(0, end));
        stream.remove_prefix(end + 1);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::size_t limit = 1 + input.byte() % 64;
    const std::uint8_t cutSeed = input.byte();
    const std::string_view stream = input.rest();

    const hub::HubLog log([](const std::string&) {});
    hub::RecordBuffer buffer(limit, log);
    std::vector<std::string> records;
    // Message lengths follow a small pattern taken from the input: 1 to 16 bytes each.
    std::size_t at = 0;
    for (unsigned step = cutSeed; at < stream.size(); step = step * 37 + 11) {
        const std::size_t length = std::min<std::size_t>(1 + step % 16, stream.size() - at);
        buffer.feed(stream.substr(at, length), [&](std::string_view record) {
            records.emplace_back(record);
            return true;
        });
        fuzz::check(buffer.pendingSize() <= limit, "pending tail over the limit");
        at += length;
    }
    const auto expected = expectedRecords(stream, limit);
    fuzz::check(records == expected, "split reading differs from whole reading",
        std::to_string(records.size()) + " records, " + std::to_string(expected.size())
            + " expected");

    // Stopping in the callback stops the feed at once.
    hub::RecordBuffer stopping(limit, log);
    int calls = 0;
    stopping.feed(stream, [&](std::string_view) { return ++calls < 1; });
    fuzz::check(calls <= 1, "feed went on after the callback stopped it");
    return 0;
}
