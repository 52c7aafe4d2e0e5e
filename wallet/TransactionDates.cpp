/*
 * Converts between the page's date texts, calendar dates and Unix milliseconds.
 * conditionTimeChangeTs builds on parse, so both refuse the same texts. defaultStart works on
 * dates alone and lands in the month before the one it is given.
 */
#include "wallet/TransactionDates.h"

#include <QDateTime>
#include <QStringList>

namespace TransactionDates {

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

std::optional<QDate> parse(const QString& text)
{
    const QStringList parts = text.split(u'-');
    if (parts.size() != 3)
        return std::nullopt;
    bool okDay = false, okMonth = false, okYear = false;
    const QDate date(parts[2].toInt(&okYear), parts[1].toInt(&okMonth), parts[0].toInt(&okDay));
    // The flags catch parts that are not numbers; isValid catches days the calendar lacks, such as
    // "31-02-2023".
    if (!okDay || !okMonth || !okYear || !date.isValid())
        return std::nullopt;
    return date;
}

QDate defaultStart(const QDate& today)
{
    const int month = today.month();
    int day = today.day();
    const bool leap = QDate::isLeapYear(today.year());
    // 31 May gives 30 April and 30 March 2024 gives 29 February. Months not listed end by day 30,
    // which the month before them can hold.
    switch (month) {
    case 1:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        if (day == 31)
            day = 30;
        break;
    case 3:
        if (!leap && day > 28)
            day = 28;
        else if (leap && day >= 30)
            day = 29;
        break;
    default:
        break;
    }
    // January steps back a year: 31 January 2024 gives 30 December 2023.
    const int year = month == 1 ? today.year() - 1 : today.year();
    return QDate(year, month == 1 ? 12 : month - 1, day);
}

std::optional<std::int64_t> conditionTimeChangeTs(const QString& timeStr, bool isEndTime)
{
    const auto date = parse(timeStr);
    if (!date)
        return std::nullopt;
    // Rows are dated in local time, so the range is too: local midnight in Unix milliseconds.
    const std::int64_t start = date->startOfDay().toMSecsSinceEpoch();
    return isEndTime ? start + 86399000 : start;
}

} // namespace TransactionDates
