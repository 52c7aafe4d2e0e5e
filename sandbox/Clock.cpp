/*
 * Adds the advance() offset to the frozen or real time, and counts days in India time.
 */
#include "sandbox/Clock.h"

#include <QDateTime>

std::int64_t Clock::now() const
{
    return _frozenAt.value_or(QDateTime::currentSecsSinceEpoch()) + _offset;
}

void Clock::freeze()
{
    _frozenAt = QDateTime::currentSecsSinceEpoch();
}

std::int64_t Clock::indiaDay(std::int64_t unixSeconds)
{
    const std::int64_t local = unixSeconds + IndiaOffset;
    // Rounds down below zero too: local -1 gives -86400 / 86400 = -1, where plain division would
    // give 0.
    return local >= 0 ? local / 86400 : (local - 86399) / 86400;
}
