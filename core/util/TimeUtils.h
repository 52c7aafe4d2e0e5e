#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

// Clock readings and date texts. "Now" is the device's local clock reading counted in milliseconds
// from 1970-01-01 00:00 as if that reading were UTC (local wall time, not UTC); the clock is
// injectable so that tests and replays can fix it.
class TimeUtils {
public:
    using Clock = std::function<std::int64_t()>;

    // Tick count (100 ns units from 0001-01-01) of 1970-01-01 00:00 UTC.
    static constexpr std::int64_t Jan1st1970Ms = 621355968000000000;

    explicit TimeUtils(Clock clock = {});

    // Local wall time of the system clock, in the form of "now" above.
    static std::int64_t systemNow();

    // (time - Jan1st1970Ms) / 10000, with the current local tick count when time is 0.
    std::int64_t currentTimeMillis(std::int64_t time = 0) const;

    static QString getTimeString(const QDateTime& date); // "HH:mm:ss"
    static QString getDateString(const QDateTime& date); // "dd/MM/yyyy"
    static QString getDateString2(const QDateTime& date); // "yyyy-MM-dd"
    static QString getDateTimeString(const QDateTime& date); // "dd/MM/yyyy HH:mm:ss"

    // The local (device time zone) date-time of `timeStamp` Unix seconds.
    static QDateTime GetDateTime(std::int64_t timeStamp);

    // Days left in the 30-day first-deposit window of an account created at `createTime` (Unix
    // seconds); 30 for 0, negative once the window has passed. Computed in 32-bit float.
    int getFirstChargeDays(std::int64_t createTime) const;

    // floor(now / 1000) + 19800: seconds of "now" shifted by India's UTC offset.
    double getIndiaTimestamp() const;

private:
    Clock _clock;
};
