/*
 * Gives handlers checked access to one request's headers, query and JSON body. A missing,
 * malformed or oversized field ends in a BadRequest error, so callers receive only usable values.
 * The body is parsed on first use and kept, while the raw bytes remain for the fingerprint.
 */
#include "sandbox/ApiRequest.h"

#include "core/json/BoundedJson.h"
#include "sandbox/ApiError.h"

#include <QCryptographicHash>

namespace {

[[noreturn]] void refuse(const std::string& message)
{
    throw ApiError(ApiError::Kind::BadRequest, message);
}

std::string checkedText(std::string text, const char* key, std::size_t maxLength)
{
    // The length is in bytes, so a character outside ASCII counts more than once.
    if (text.size() > maxLength)
        refuse(std::string(key) + " is too long");
    // Read as unsigned, because with a signed char the bytes of UTF-8 characters would be negative
    // and count as control characters.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F)
            refuse(std::string(key) + " contains control characters");
    return text;
}

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    // Blank text must stop here, since `substr` would throw on a start of npos.
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

} // namespace

ApiRequest::ApiRequest(const QHttpServerRequest& request, QString origin)
    : ApiRequest(request.query(), request.body(), request.headers(), std::move(origin))
{
    // The other constructor leaves target and method unset. The target keeps path and query but
    // not the host, so the fingerprint does not depend on it.
    _target = request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    _method = int(request.method());
}

ApiRequest::ApiRequest(QUrlQuery query, QByteArray body, Headers headers, QString origin)
    : _origin(std::move(origin))
    , _query(std::move(query))
    , _rawBody(std::move(body))
    , _headers(std::move(headers))
{
}

QString ApiRequest::header(const char* name) const
{
    const QByteArray wanted(name);
    for (const auto& [key, value] : _headers)
        if (key.compare(wanted, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(value);
    return {};
}

bool ApiRequest::hasQuery(const char* key) const
{
    return _query.hasQueryItem(QLatin1String(key));
}

std::string ApiRequest::queryText(
    const char* key, std::optional<std::string> fallback, std::size_t maxLength) const
{
    // The fallback applies only when the key is absent, and is returned without trimming or
    // checks. A key with an empty value gives an empty text.
    if (!hasQuery(key)) {
        if (fallback)
            return *fallback;
        refuse(std::string("missing ") + key);
    }
    const QString value = _query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    return checkedText(trimmed(value.toStdString()), key, maxLength);
}

std::int64_t ApiRequest::queryInt(const char* key, std::optional<std::int64_t> fallback) const
{
    if (!hasQuery(key)) {
        if (fallback)
            return *fallback;
        refuse(std::string("missing ") + key);
    }
    bool ok = false;
    const std::int64_t v
        = _query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded).trimmed().toLongLong(&ok);
    // Also reached for an empty value, a fraction such as 12.5 or a number beyond 64 bits.
    if (!ok)
        refuse(std::string(key) + " must be a whole number");
    return v;
}

const nlohmann::json& ApiRequest::body() const
{
    if (!_body) {
        const QByteArray& raw = _rawBody;
        // An empty body counts as an empty object, so optional fields can still take their
        // fallbacks.
        if (raw.trimmed().isEmpty()) {
            _body = nlohmann::json::object();
        } else {
            auto parsed
                = bounded_json::parse(std::string_view(raw.constData(), std::size_t(raw.size())));
            if (parsed.is_discarded())
                refuse("Malformed JSON body");
            if (!parsed.is_object())
                refuse("The request body must be a JSON object");
            _body = std::move(parsed);
        }
    }
    return *_body;
}

const nlohmann::json* ApiRequest::member(const char* key) const
{
    const auto& b = body();
    const auto it = b.find(key);
    // An explicit null is treated like an absent key. The returned pointer refers to the kept body
    // and must not outlive this request.
    if (it == b.end() || it->is_null())
        return nullptr;
    return &*it;
}

std::string ApiRequest::bodyText(
    const char* key, std::optional<std::string> fallback, std::size_t maxLength) const
{
    const nlohmann::json* v = member(key);
    if (!v) {
        if (fallback)
            return *fallback;
        refuse(std::string("missing ") + key);
    }
    if (!v->is_string())
        refuse(std::string(key) + " must be a text");
    return checkedText(trimmed(v->get<std::string>()), key, maxLength);
}

std::string ApiRequest::bodySecret(const char* key, std::size_t maxLength) const
{
    const nlohmann::json* v = member(key);
    if (!v)
        refuse(std::string("missing ") + key);
    if (!v->is_string())
        refuse(std::string(key) + " must be a text");
    // Unlike `bodyText`, this neither trims nor rejects control characters: spaces at the ends
    // belong to a secret, and changing them would change its hash.
    std::string text = v->get<std::string>();
    if (text.size() > maxLength)
        refuse(std::string(key) + " is too long");
    return text;
}

std::int64_t ApiRequest::bodyInt(const char* key) const
{
    const nlohmann::json* v = member(key);
    if (!v)
        refuse(std::string("missing ") + key);
    // Values above INT64_MAX are stored as unsigned and would turn negative in the conversion:
    // 9223372036854775808 would become -9223372036854775808. A number written as 3.0 is a float
    // and is refused too.
    if (!v->is_number_integer()
        || (v->is_number_unsigned() && v->get<std::uint64_t>() > std::uint64_t(INT64_MAX)))
        refuse(std::string(key) + " must be a whole number");
    return v->get<std::int64_t>();
}

std::string ApiRequest::fingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(_target);
    // The separators keep the parts distinct: without them, target "/a1" with method 2 and target
    // "/a" with method 12 would hash the same bytes.
    hash.addData("\n");
    hash.addData(QByteArray::number(_method));
    hash.addData("\n");
    hash.addData(_rawBody);
    return hash.result().toHex().toStdString();
}
