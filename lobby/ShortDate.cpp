/*
 * Both functions end in TimeUtils::getDateString, so their texts share one format and can be
 * compared.
 */
#include "lobby/ShortDate.h"

#include "core/util/TimeUtils.h"

#include <QDateTime>

QString todayShortDate()
{
    return TimeUtils::getDateString(QDateTime::currentDateTime());
}

QString shortDateOf(qint64 unixSeconds)
{
    return TimeUtils::getDateString(TimeUtils::GetDateTime(unixSeconds));
}
