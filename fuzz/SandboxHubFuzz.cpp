// The sandbox's hub input: the record framing, the decoding of a client's record and the
// checked reading of method arguments. Records come out as the stream holds them; a decoded
// invocation always carries a target and an array of arguments; an argument read either fits
// the bounds it was read with or is refused with HubRefusal, which the hub answers.
#include "fuzz/FuzzSupport.h"
#include "sandbox/HubArgs.h"
#include "sandbox/HubFraming.h"
#include "sandbox/HubInbound.h"
#include "sandbox/HubRefusal.h"

namespace {

template <class Read> void attempt(Read&& read)
{
    try {
        read();
    } catch (const HubRefusal&) {
    }
}

void checkArguments(const HubInbound& message, fuzz::Input& bounds)
{
    const nlohmann::json& arguments = message.arguments;
    const HubArgs args(message.target, arguments, arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::int32_t low = static_cast<std::int8_t>(bounds.byte());
        const std::int32_t high = low + bounds.byte();
        attempt([&] {
            const auto value = args.integer(i, low, high);
            fuzz::check(value >= low && value <= high, "an integer outside its bounds");
        });
        attempt([&] { (void)args.boolean(i); });
        const std::size_t maxBytes = bounds.byte();
        attempt([&] { fuzz::check(args.text(i, maxBytes).size() <= maxBytes, "a long text"); });
        const std::size_t maxGroups = bounds.byte() % 16;
        const std::size_t maxCards = bounds.byte() % 16;
        attempt([&] {
            const auto groups = args.groups(i, maxGroups, maxCards);
            std::size_t cards = 0;
            for (const auto& group : groups) {
                cards += group.size();
                for (const int card : group)
                    fuzz::check(card >= 0 && card <= 255, "a card code out of 0-255");
            }
            fuzz::check(groups.size() <= maxGroups && cards <= maxCards, "groups over limits");
        });
    }
}

} // namespace

// Input: the record size limit, a byte that shapes the message cuts, bytes for the argument
// bounds, then the stream.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::size_t limit = 1 + input.byte() * 4;
    const std::uint8_t cutSeed = input.byte();
    std::string boundBytes;
    for (int i = 0; i < 24; ++i)
        boundBytes += static_cast<char>(input.byte());
    const std::string_view stream = input.rest();

    HubFraming framing(limit);
    QList<QByteArray> records;
    bool overflowed = false;
    std::size_t at = 0;
    for (unsigned step = cutSeed; at < stream.size() && !overflowed; step = step * 37 + 11) {
        const std::size_t length = std::min<std::size_t>(1 + step % 32, stream.size() - at);
        bool overflow = false;
        records += framing.feed(QByteArray(stream.data() + at, qsizetype(length)), &overflow);
        overflowed = overflow;
        at += length;
    }
    if (!overflowed) {
        // Without an overflow the records are exactly the stream's.
        QList<QByteArray> whole
            = QByteArray(stream.data(), qsizetype(stream.size())).split(HubFraming::Separator);
        whole.removeLast(); // the unfinished tail
        fuzz::check(records == whole, "framed records differ from the stream's");
    }

    for (const QByteArray& record : records) {
        const HubInbound message = HubInbound::parse(record);
        if (message.kind != HubInbound::Kind::Invocation
            && message.kind != HubInbound::Kind::StreamInvocation)
            continue;
        fuzz::check(!message.target.empty() && message.arguments.is_array(),
            "an invocation without a target or an array of arguments");
        fuzz::Input bounds(
            reinterpret_cast<const std::uint8_t*>(boundBytes.data()), boundBytes.size());
        checkArguments(message, bounds);
    }
    return 0;
}
