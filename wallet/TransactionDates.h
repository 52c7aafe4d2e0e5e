#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

// The date range of the transaction page. Dates are written day-month-year ("05-03-2023").
namespace TransactionDates {

QString dateText(const QDate& date);
std::optional<QDate> parse(const QString& text);

// The same day one month before `today`, with the day moved into the shorter month where the
// page's rule says so (31 March 2023 gives 28 February 2023).
QDate defaultStart(const QDate& today);

// The first millisecond of the day (local time) as Unix milliseconds; with `isEndTime`, its
// last second (23:59:59) instead. Nothing for a text that is not a date.
std::optional<std::int64_t> conditionTimeChangeTs(const QString& timeStr, bool isEndTime);

} // namespace TransactionDates
