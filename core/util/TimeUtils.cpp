/*
 * Converts between clock milliseconds, 100 ns ticks and Unix seconds, and formats dates. Methods
 * that need the current time read it from the clock given at construction, while the formatting
 * methods are static and use only their argument.
 */
#include "core/util/TimeUtils.h"

#include <cmath>

// An empty clock falls back to the system one, since calling an empty std::function would throw.
TimeUtils::TimeUtils(Clock clock)
    : _clock(clock ? std::move(clock) : Clock(&TimeUtils::systemNow))
{
}

std::int64_t TimeUtils::systemNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toMSecsSinceEpoch() + std::int64_t(now.offsetFromUtc()) * 1000;
}

std::int64_t TimeUtils::currentTimeMillis(std::int64_t time) const
{
    // Zero means "now": a clock reading of 5 ms becomes 50000 ticks past 1970, and the division
    // gives 5 again.
    if (time == 0)
        time = _clock() * 10000 + Jan1st1970Ms;
    return (time - Jan1st1970Ms) / 10000;
}

QString TimeUtils::getTimeString(const QDateTime& date)
{
    return date.toString(QStringLiteral("HH:mm:ss"));
}

QString TimeUtils::getDateString(const QDateTime& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString TimeUtils::getDateString2(const QDateTime& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString TimeUtils::getDateTimeString(const QDateTime& date)
{
    return getDateString(date) + u' ' + getTimeString(date);
}

QDateTime TimeUtils::GetDateTime(std::int64_t timeStamp)
{
    return QDateTime::fromSecsSinceEpoch(timeStamp, Qt::LocalTime);
}

int TimeUtils::getFirstChargeDays(std::int64_t createTime) const
{
    if (createTime == 0)
        return 30;
    const std::int64_t seconds = createTime - _clock() / 1000 + 2592000;
    const float days = static_cast<float>(seconds) / 86400.0f;
    // Floors rather than truncates, so half a day past the window gives -1, not 0.
    return static_cast<int>(std::floor(days));
}

double TimeUtils::getIndiaTimestamp() const
{
    return std::floor(static_cast<double>(_clock()) / 1000.0) + 19800;
}
