#pragma once

#include <QByteArray>
#include <QList>
#include <cstddef>

// Record framing of the JSON hub protocol: every record ends with the separator 0x1E, one
// WebSocket message may hold several records, and a record may arrive split over messages, so
// the unfinished tail is kept until its separator comes. A tail longer than the limit is an
// error: nothing is kept for it.
class HubFraming {
public:
    static constexpr char Separator = '\x1e';

    explicit HubFraming(std::size_t maxRecordBytes);

    // Adds received bytes; returns the records they complete, separators removed. Sets
    // `overflow` (and drops everything buffered) when a record grows past the limit.
    QList<QByteArray> feed(const QByteArray& bytes, bool* overflow);

    static QByteArray frame(const QByteArray& json) { return json + Separator; }

private:
    std::size_t _max;
    QByteArray _tail;
};
