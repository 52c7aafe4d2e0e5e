#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>

// Follows the requests of one HTTP/1.1 connection byte by byte, as they arrive, and decides
// from each request's head alone whether the request may be read: a head that grows past its
// limit, a body announced larger than its limit, a body of unknown length (chunked) or a
// length that cannot be read is refused before its bytes are kept anywhere.
class RequestStream {
public:
    struct Limits {
        int maxHeadBytes = 64 * 1024;
        std::int64_t maxBodyBytes = 1024 * 1024;
    };
    struct Refusal {
        int status = 400;
        QByteArray reason; // the status line's phrase
        QByteArray message; // for the player or the engineer
    };

    explicit RequestStream(const Limits& limits)
        : _limits(limits)
    {
    }

    // Takes the next bytes of the connection; returns the refusal of the request they belong
    // to, if any. After a refusal the stream takes nothing more.
    std::optional<Refusal> take(const QByteArray& bytes);

    // The last complete head asked to leave HTTP (an upgrade); the bytes after it are not HTTP.
    bool upgraded() const { return _upgraded; }
    // Path of the request whose head was read last ("" before the first).
    const QByteArray& path() const { return _path; }
    // Requests received whole so far (head and body).
    int received() const { return _received; }
    // Part of a request's head has come, not yet its end.
    bool readingHead() const { return !_head.isEmpty(); }
    // The number (counted like received()) of the first request that asked to close the
    // connection after its answer ("Connection: close"), or 0.
    int closeAfter() const { return _closeAfter; }

private:
    std::optional<Refusal> readHead(const QByteArray& head);

    Limits _limits;
    QByteArray _head; // the head read so far
    std::int64_t _bodyLeft = 0; // bytes of the current body still to come
    bool _refused = false;
    bool _upgraded = false;
    QByteArray _path;
    int _received = 0;
    int _closeAfter = 0;
};
