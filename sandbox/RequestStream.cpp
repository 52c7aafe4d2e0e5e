/*
 * Splits a connection's bytes into request heads and bodies, whatever the sizes of the chunks they
 * arrive in. take buffers a head in _head until its blank line, hands it to readHead, and then
 * only counts body bytes down in _bodyLeft without keeping them. readHead sets up that countdown,
 * or returns a refusal that take latches in _refused. A refusal or an upgrade is final: later
 * calls to take ignore their bytes.
 */
#include "sandbox/RequestStream.h"

#include <QList>

namespace {

const QByteArray kHeadEnd = "\r\n\r\n";

RequestStream::Refusal refusal(int status, const char* reason, const QByteArray& message)
{
    return { status, reason, message };
}

// Whether a comma-separated header value lists `token` (case-insensitive).
bool listsToken(const QByteArray& value, const QByteArray& token)
{
    // The value "keep-alive, Upgrade" lists the token "upgrade", because each part is trimmed and
    // compared without regard to case.
    for (const QByteArray& part : value.split(','))
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

std::optional<RequestStream::Refusal> RequestStream::take(const QByteArray& bytes)
{
    // A refusal is therefore returned by one call only; the caller has to act on it then.
    if (_refused || _upgraded)
        return std::nullopt;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (_bodyLeft > 0) {
            // With 10 body bytes left and 4 at hand the step is 4 and the countdown goes to 6.
            // With 4 left and 10 at hand it is also 4, and the other 6 go on to the next request.
            const qsizetype step = qsizetype(std::min<std::int64_t>(_bodyLeft, bytes.size() - at));
            _bodyLeft -= step;
            at += step;
            if (_bodyLeft == 0)
                ++_received;
            continue;
        }
        // Keep-alive connections may send blank lines between requests.
        if (_head.isEmpty() && (bytes[at] == '\r' || bytes[at] == '\n')) {
            ++at;
            continue;
        }
        // Reading a head: keep only what it needs, then look for its end.
        const qsizetype before = _head.size();
        // However large the chunk, _head never grows past the limit plus the four bytes of the
        // terminator.
        const qsizetype room = qsizetype(_limits.maxHeadBytes) + kHeadEnd.size() - before;
        _head.append(bytes.mid(at, std::max<qsizetype>(0, room)));
        const qsizetype end = _head.indexOf(kHeadEnd);
        if (end < 0) {
            if (_head.size() > _limits.maxHeadBytes) {
                _refused = true;
                _path = _head.left(_head.indexOf('\n')).split(' ').value(1);
                return refusal(431, "Request Header Fields Too Large",
                    "The request's head is larger than " + QByteArray::number(_limits.maxHeadBytes)
                        + " bytes");
            }
            return std::nullopt;
        }
        const QByteArray head = _head.left(end);
        // Bytes past the head's end belong to its body or to the next request.
        const qsizetype used = end + kHeadEnd.size() - before;
        // The terminator may be split between calls, so bytes buffered earlier must not be counted
        // twice. If 30 bytes ending in "\r\n\r" were kept and "\n" comes next, end is 27 and used
        // is 27 + 4 - 30 = 1.
        at += std::max<qsizetype>(0, used);
        _head.clear();
        if (auto refused = readHead(head)) {
            _refused = true;
            return refused;
        }
        if (_upgraded)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<RequestStream::Refusal> RequestStream::readHead(const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    _path = requestLine.value(1);
    std::optional<std::int64_t> length;
    bool chunked = false;
    bool upgrade = false;
    bool connectionUpgrade = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool ok = false;
            const std::int64_t n = value.toLongLong(&ok);
            // A repeated Content-Length passes if it gives the same number; two different ones
            // would leave the body's end ambiguous.
            if (!ok || n < 0 || (length && *length != n))
                return refusal(400, "Bad Request", "The request's Content-Length is not valid");
            length = n;
        } else if (name == "transfer-encoding") {
            chunked = chunked || !value.isEmpty();
        } else if (name == "upgrade") {
            upgrade = !value.isEmpty();
        } else if (name == "connection") {
            connectionUpgrade = connectionUpgrade || listsToken(value, "upgrade");
            if (listsToken(value, "close") && _closeAfter == 0)
                _closeAfter = _received + 1;
        }
    }
    if (chunked) {
        // A body of unknown length could only be capped after reading it.
        return refusal(411, "Length Required", "Send the request's body with a Content-Length");
    }
    if (length && *length > _limits.maxBodyBytes) {
        return refusal(413, "Payload Too Large",
            "The request is larger than " + QByteArray::number(_limits.maxBodyBytes) + " bytes");
    }
    _bodyLeft = length.value_or(0);
    // A request without a body is complete here, since the countdown in take, which counts the
    // others, never runs for it.
    if (_bodyLeft == 0)
        ++_received;
    _upgraded = upgrade && connectionUpgrade;
    return std::nullopt;
}
