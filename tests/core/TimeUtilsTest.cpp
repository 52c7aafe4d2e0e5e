/*
 * Checks the date texts, clock readings and first-charge window of TimeUtils, and the short texts
 * of convertNumberToShort. Clock-dependent results come from a TimeUtils built on a lambda that
 * returns fixedNow, so they can be compared exactly; one test reads the real clock and allows a
 * tolerance. The two tables are parameterised suites: one test body runs once for each row, and
 * the row's name becomes part of the test's name.
 */
#include "core/util/TimeUtils.h"

#include "core/util/NumberFormat.h"

#include <QTimeZone>
#include <gmock/gmock.h>

namespace {

// 2024-03-05 09:07:03.456 on the local clock, in the "as if UTC" form of TimeUtils.
const std::int64_t fixedNow = 1709629623456;
// In seconds, like createTime; fixedNow is in milliseconds.
const std::int64_t day = 86400;

TimeUtils fixedClock()
{
    return TimeUtils([] { return fixedNow; });
}

TEST(TimeUtilsTest, DateAndTimeTexts)
{
    // One-digit day, month, hour, minute and second, so a missing leading zero would show.
    const QDateTime date(QDate(2024, 3, 5), QTime(9, 7, 3), QTimeZone::utc());
    EXPECT_EQ(TimeUtils::getDateString(date), QStringLiteral("05/03/2024"));
    EXPECT_EQ(TimeUtils::getDateString2(date), QStringLiteral("2024-03-05"));
    EXPECT_EQ(TimeUtils::getTimeString(date), QStringLiteral("09:07:03"));
    EXPECT_EQ(TimeUtils::getDateTimeString(date), QStringLiteral("05/03/2024 09:07:03"));
    const QDateTime evening(QDate(2024, 12, 31), QTime(23, 59, 59), QTimeZone::utc());
    EXPECT_EQ(TimeUtils::getDateTimeString(evening), QStringLiteral("31/12/2024 23:59:59"));
}

TEST(TimeUtilsTest, GetDateTimeIsTheLocalTimeOfUnixSeconds)
{
    const QDateTime local = TimeUtils::GetDateTime(1709629623);
    EXPECT_EQ(local.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(local.toSecsSinceEpoch(), 1709629623);
    // Converted to UTC before formatting, so the text is the same in whatever zone the test runs.
    EXPECT_EQ(local.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        QStringLiteral("2024-03-05 09:07:03"));
}

TEST(TimeUtilsTest, ClockReadings)
{
    const TimeUtils time = fixedClock();
    EXPECT_EQ(time.currentTimeMillis(), fixedNow);
    // Here the result follows from the argument: 12345678 / 10000 = 1234.5678, with the fraction
    // dropped.
    EXPECT_EQ(time.currentTimeMillis(TimeUtils::Jan1st1970Ms + 12345678), 1234);
    // 19800 s is India's offset of 5 h 30 min; the clock's 456 ms are dropped.
    EXPECT_EQ(time.getIndiaTimestamp(), 1709629623.0 + 19800);
    // The default clock reads local wall time, so it differs from UTC by the zone's offset.
    const std::int64_t utc = QDateTime::currentMSecsSinceEpoch();
    const std::int64_t local = TimeUtils().currentTimeMillis();
    const std::int64_t offset = QDateTime::currentDateTime().offsetFromUtc() * 1000LL;
    // The three clock readings are taken one after another, hence a tolerance of 5000 ms instead
    // of equality.
    EXPECT_NEAR(static_cast<double>(local - utc - offset), 0.0, 5000.0);
}

// `relative` tells the two zero rows apart: a plain 0 means no creation time, a relative 0 means
// created at this very second.
struct ChargeWindow {
    const char* name;
    std::int64_t createTime; // 0, or seconds relative to now when `relative`
    bool relative;
    int days;
};

class FirstChargeDaysTest : public testing::TestWithParam<ChargeWindow> { };

TEST_P(FirstChargeDaysTest, CountsDaysLeftInTheWindow)
{
    const ChargeWindow& row = GetParam();
    const std::int64_t created = row.relative ? fixedNow / 1000 + row.createTime : row.createTime;
    EXPECT_EQ(fixedClock().getFirstChargeDays(created), row.days);
}

// The days left are 30 minus the age, rounded down and not towards zero: one second of age leaves
// 29, half a day left gives 0, and one second past the window already gives -1.
INSTANTIATE_TEST_SUITE_P(Boundaries, FirstChargeDaysTest,
    testing::Values(ChargeWindow { "NoCreateTime", 0, false, 30 },
        ChargeWindow { "CreatedNow", 0, true, 30 }, ChargeWindow { "OneSecondAgo", -1, true, 29 },
        ChargeWindow { "TwentyNineAndAHalfDaysAgo", -(29 * day + day / 2), true, 0 },
        ChargeWindow { "ExactlyThirtyDaysAgo", -30 * day, true, 0 },
        ChargeWindow { "ThirtyDaysAndOneSecondAgo", -30 * day - 1, true, -1 },
        ChargeWindow { "ThirtyOneDaysAgo", -31 * day, true, -1 },
        ChargeWindow { "ANeverSeenFutureTime", 2 * day, true, 32 }),
    [](const auto& info) { return std::string(info.param.name); });

struct ShortNumber {
    const char* name;
    float value;
    const char* text;
};

class ShortNumberTest : public testing::TestWithParam<ShortNumber> { };

TEST_P(ShortNumberTest, Formats)
{
    EXPECT_EQ(convertNumberToShort(GetParam().value), QString::fromUtf8(GetParam().text));
}

// From 1000 on, the value is divided by 1000 and written with at most seven significant digits:
// 1234.5678 becomes 1.234568K.
INSTANTIATE_TEST_SUITE_P(Table, ShortNumberTest,
    testing::Values(ShortNumber { "Zero", 0.0f, "0" }, ShortNumber { "Fraction", 12.5f, "12.5" },
        ShortNumber { "Tenth", 0.1f, "0.1" }, ShortNumber { "Below1000", 999.0f, "999" },
        ShortNumber { "Thousand", 1000.0f, "1K" }, ShortNumber { "OneAndAHalfK", 1500.0f, "1.5K" },
        ShortNumber { "SevenDigits", 1234.5678f, "1.234568K" },
        ShortNumber { "JustBelowMillion", 999999.0f, "999.999K" },
        ShortNumber { "Million", 1000000.0f, "" }, ShortNumber { "TwoMillion", 2000000.0f, "" },
        ShortNumber { "Negative", -250.0f, "-250" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
