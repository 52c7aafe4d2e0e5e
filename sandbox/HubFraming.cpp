#include "sandbox/HubFraming.h"

HubFraming::HubFraming(std::size_t maxRecordBytes)
    : _max(maxRecordBytes)
{
}

QList<QByteArray> HubFraming::feed(const QByteArray& bytes, bool* overflow)
{
    *overflow = false;
    QList<QByteArray> records;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf(Separator, start);
        if (end < 0)
            break;
        const qsizetype length = end - start;
        if (static_cast<std::size_t>(_tail.size() + length) > _max) {
            *overflow = true;
            _tail.clear();
            return records;
        }
        records.append(_tail + bytes.mid(start, length));
        _tail.clear();
        start = end + 1;
    }
    const qsizetype rest = bytes.size() - start;
    if (static_cast<std::size_t>(_tail.size() + rest) > _max) {
        *overflow = true;
        _tail.clear();
        return records;
    }
    _tail.append(bytes.mid(start));
    return records;
}
