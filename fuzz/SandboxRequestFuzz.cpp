// The sandbox's REST request reading: for any query and body, every typed accessor gives a
// value within its promises (texts trimmed, short, free of control characters) or refuses with
// ApiError, which the REST layer turns into an envelope; nothing else escapes.
#include "core/json/BoundedJson.h"
#include "fuzz/FuzzSupport.h"
#include "sandbox/ApiError.h"
#include "sandbox/ApiRequest.h"

#include <QUrlQuery>
#include <set>

namespace {

constexpr std::size_t kMaxText = 32;

void checkText(const std::string& text, const std::string& key)
{
    fuzz::check(text.size() <= kMaxText, "a text over its limit", key);
    for (const unsigned char c : text)
        fuzz::check(c >= 0x20 && c != 0x7F, "a text with a control character", key);
    if (!text.empty()) {
        fuzz::check(text.front() != ' ' && text.back() != ' ', "an untrimmed text", key);
    }
}

template <class Read> void attempt(Read&& read)
{
    try {
        read();
    } catch (const ApiError& error) {
        fuzz::check(error.kind() == ApiError::Kind::BadRequest, "a refusal that is not 400");
    }
}

} // namespace

// Input: the query text, a NUL byte, then the body.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto split = std::min(input.find('\0'), input.size());
    const std::string_view queryText = input.substr(0, split);
    const std::string_view bodyText = input.substr(std::min(split + 1, input.size()));

    const QUrlQuery query(QString::fromUtf8(queryText.data(), qsizetype(queryText.size())));
    const ApiRequest request(query, QByteArray(bodyText.data(), qsizetype(bodyText.size())), {},
        QStringLiteral("http://127.0.0.1:1"));

    // The keys the input names, and a few the operations use.
    std::set<std::string> keys { "mobileNo", "password", "amount", "page", "uid" };
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
        keys.insert(key.toStdString());
    const auto body = bounded_json::parse(bodyText);
    if (body.is_object())
        for (const auto& [key, value] : body.items())
            keys.insert(key);

    for (const std::string& key : keys) {
        const char* name = key.c_str();
        (void)request.hasQuery(name);
        attempt([&] { checkText(request.queryText(name, {}, kMaxText), key); });
        attempt([&] { checkText(request.queryText(name, std::string(), kMaxText), key); });
        attempt([&] { (void)request.queryInt(name); });
        attempt([&] { checkText(request.bodyText(name, {}, kMaxText), key); });
        attempt([&] {
            fuzz::check(request.bodySecret(name, kMaxText).size() <= kMaxText,
                "a secret over its limit", key);
        });
        attempt([&] { (void)request.bodyInt(name); });
    }
    return 0;
}
