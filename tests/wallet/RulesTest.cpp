// The wallet's input rules and money texts, as tables of cases.
#include "core/GameConfig.h"
#include "registry/MoneyText.h"
#include "wallet/AccountCheck.h"
#include "wallet/AmountRules.h"
#include "wallet/KycRules.h"
#include "wallet/TransactionDates.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

struct CorrectionCase {
    const char* name;
    const char* typed;
    const char* shown;
    long long amount;
    bool corrected;
};

class AmountCorrection : public ::testing::TestWithParam<CorrectionCase> { };

TEST_P(AmountCorrection, PutsTheAmountIntoTheRange)
{
    const auto& c = GetParam();
    const auto result = AmountRules::correct(QString::fromUtf8(c.typed), 10, 20000);
    EXPECT_EQ(result.input.toStdString(), c.shown);
    EXPECT_EQ(result.amount, c.amount);
    EXPECT_EQ(result.corrected, c.corrected);
}

// There are two kinds of correction. A whole number outside the range goes to the nearer bound, so
// 7 becomes 10 and 25000 becomes 20000, while text that is no usable whole number becomes 100. The
// row of twenty nines is of the second kind: it does not fit in a long long, so it gives 100 and
// not the maximum. The bounds themselves count as inside.
INSTANTIATE_TEST_SUITE_P(Wallet, AmountCorrection,
    ::testing::Values(CorrectionCase { "belowMin", "7", "10", 10, true },
        CorrectionCase { "notANumber", "abc", "100", 100, true },
        CorrectionCase { "empty", "", "100", 100, true },
        CorrectionCase { "decimal", "12.5", "100", 100, true },
        CorrectionCase { "negative", "-5", "10", 10, true },
        CorrectionCase { "aboveMax", "25000", "20000", 20000, true },
        CorrectionCase { "min", "10", "10", 10, false },
        CorrectionCase { "max", "20000", "20000", 20000, false },
        CorrectionCase { "inside", "500", "500", 500, false },
        CorrectionCase { "huge", "99999999999999999999", "100", 100, true }),
    [](const auto& info) { return std::string(info.param.name); });

struct BreakdownCase {
    const char* name;
    long long amount;
    double depositRate;
    const char* gst;
    const char* deposit;
    const char* total;
    const char* cash;
    const char* bonus;
};

class DepositBreakdown : public ::testing::TestWithParam<BreakdownCase> { };

TEST_P(DepositBreakdown, ShowsWhatTheDepositBrings)
{
    GameConfig config;
    // The table is worked out from these rates. For 100 with no first-deposit rate, 0.28 gives ₹28
    // and the lower bonus rate 0.05 gives ₹5; the upper one, 0.1, would give ₹10.
    config.gst_recharge_rate = 0.28;
    config.gst_cash_bonus_rate_range = { 0.28, 0.5 };
    config.gst_bonus_rate_range = { 0.05, 0.1 };
    const auto& c = GetParam();
    const auto shown = AmountRules::breakdown(c.amount, config, c.depositRate);
    EXPECT_EQ(shown.gst, QString::fromUtf8(c.gst));
    EXPECT_EQ(shown.deposit, QString::fromUtf8(c.deposit));
    EXPECT_EQ(shown.total, QString::fromUtf8(c.total));
    EXPECT_EQ(shown.cash, QString::fromUtf8(c.cash));
    EXPECT_EQ(shown.bonus, QString::fromUtf8(c.bonus));
}

// The total is cash plus bonus, with gst left out: in firstDeposit the bonus is 500 x 0.05 + 500 x
// 0.5 = 275, so the total is 775. Whole rupees are shown without decimals and other amounts with
// two, so 15 x 0.28 reads ₹4.20.
INSTANTIATE_TEST_SUITE_P(Wallet, DepositBreakdown,
    ::testing::Values(BreakdownCase { "plain", 100, 0, "₹28", "₹28", "₹105", "₹100", "₹5" },
        BreakdownCase { "firstDeposit", 500, 0.5, "₹140", "₹140", "₹775", "₹500", "₹275" },
        BreakdownCase { "fractions", 15, 0, "₹4.20", "₹4.20", "₹15.75", "₹15", "₹0.75" },
        BreakdownCase { "min", 10, 0, "₹2.80", "₹2.80", "₹10.50", "₹10", "₹0.50" }),
    [](const auto& info) { return std::string(info.param.name); });

struct AccountCase {
    const char* name;
    const char* mode;
    const char* account;
    const char* ifsc;
    const char* holder;
    const char* refusal; // "" when accepted
};

class AccountRules : public ::testing::TestWithParam<AccountCase> { };

TEST_P(AccountRules, RefuseWrongDetailsWithTheirMessage)
{
    const auto& c = GetParam();
    const QString mode = QString::fromLatin1(c.mode);
    const QString account = QString::fromUtf8(c.account);
    // A mode other than BANK and PAYTM falls through to the UPI check, so a misspelt mode in the
    // table would be tested as UPI.
    const auto refused = mode == u"BANK"_s
        ? AccountCheck::bank(account, QString::fromUtf8(c.ifsc), QString::fromUtf8(c.holder))
        : mode == u"PAYTM"_s ? AccountCheck::paytm(account)
                             : AccountCheck::upi(account);
    // An accepted account gives no value, which reads as an empty text here, so one column covers
    // both outcomes.
    EXPECT_EQ(refused.value_or(QString()).toStdString(), c.refusal);
}

constexpr const char* badBank = "Please enter the correct bank account";
constexpr const char* badIfsc = "Please enter the correct IFSC";

// A bank account takes 9 to 18 letters or digits, and 8 or 19 are refused. The IFSC and holder
// rows keep a valid account number, so the refusal has to come from the field under test. In a UPI
// ID a hyphen passes before the @ but not after it, and a trailing newline counts as part of the
// text.
INSTANTIATE_TEST_SUITE_P(Wallet, AccountRules,
    ::testing::Values(AccountCase { "bank8", "BANK", "12345678", "SBIN0001234", "Asha", badBank },
        AccountCase { "bank9", "BANK", "123456789", "SBIN0001234", "Asha", "" },
        AccountCase { "bank18", "BANK", "123456789012345678", "SBIN0001234", "Asha", "" },
        AccountCase { "bank19", "BANK", "1234567890123456789", "SBIN0001234", "Asha", badBank },
        AccountCase { "bankHyphen", "BANK", "1234-56789", "SBIN0001234", "Asha", badBank },
        AccountCase { "bankSpace", "BANK", "1234 56789", "SBIN0001234", "Asha", badBank },
        AccountCase { "bankLetters", "BANK", "ab12CD34ef", "SBIN0001234", "Asha", "" },
        AccountCase { "ifscAnyCase", "BANK", "123456789", "1a2B3c4D5e6", "Asha", "" },
        AccountCase { "ifsc10", "BANK", "123456789", "SBIN000123", "Asha", badIfsc },
        AccountCase { "ifscSymbol", "BANK", "123456789", "SBIN-001234", "Asha", badIfsc },
        AccountCase { "noHolder", "BANK", "123456789", "SBIN0001234", "",
            "Please enter the correct holder name" },
        AccountCase { "paytm10", "PAYTM", "9812345678", "", "", "" },
        AccountCase { "paytmCountryCode", "PAYTM", "919812345678", "", "",
            "Please enter the correct paytm account" },
        AccountCase { "paytmLetters", "PAYTM", "98123a5678", "", "",
            "Please enter the correct paytm account" },
        AccountCase { "upiHyphenBefore", "UPI", "asha-rao@okbank", "", "", "" },
        AccountCase { "upiHyphenAfter", "UPI", "asha@ok-bank", "", "",
            "Please enter the correct UPI account" },
        AccountCase {
            "upiNoAt", "UPI", "asharao.okbank", "", "", "Please enter the correct UPI account" },
        AccountCase {
            "upiNewline", "UPI", "asha@okbank\n", "", "", "Please enter the correct UPI account" }),
    [](const auto& info) { return std::string(info.param.name); });

struct DateCase {
    const char* name;
    int year, month, day;
    const char* start;
};

class DefaultStartDate : public ::testing::TestWithParam<DateCase> { };

TEST_P(DefaultStartDate, IsTheSameDayOneMonthEarlier)
{
    const auto& c = GetParam();
    const QDate start = TransactionDates::defaultStart(QDate(c.year, c.month, c.day));
    EXPECT_EQ(TransactionDates::dateText(start).toStdString(), c.start);
}

// A day that the month before lacks becomes that month's last day: 31 March gives 28 February, or
// 29 in a leap year, which 2100 is not. A plain QDate::addMonths(-1) would not pass january31,
// which expects 30 December although December has 31 days.
INSTANTIATE_TEST_SUITE_P(Wallet, DefaultStartDate,
    ::testing::Values(DateCase { "march31Common", 2023, 3, 31, "28-02-2023" },
        DateCase { "march31Leap", 2024, 3, 31, "29-02-2024" },
        DateCase { "march29Leap", 2024, 3, 29, "29-02-2024" },
        DateCase { "march29Common", 2023, 3, 29, "28-02-2023" },
        DateCase { "january31", 2024, 1, 31, "30-12-2023" },
        DateCase { "january15", 2024, 1, 15, "15-12-2023" },
        DateCase { "may31", 2023, 5, 31, "30-04-2023" },
        DateCase { "june30", 2023, 6, 30, "30-05-2023" },
        DateCase { "century2100", 2100, 3, 30, "28-02-2100" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST(WalletRules, DateRangeCoversTheWholeEndDayInLocalTime)
{
    const auto start = TransactionDates::conditionTimeChangeTs(u"05-03-2023"_s, false);
    const auto end = TransactionDates::conditionTimeChangeTs(u"05-03-2023"_s, true);
    ASSERT_TRUE(start && end);
    // A QDateTime built from a date and a time alone is in local time, so this holds in whatever
    // zone the test runs.
    EXPECT_EQ(*start, QDateTime(QDate(2023, 3, 5), QTime(0, 0)).toMSecsSinceEpoch());
    // The end is 23:59:59 on the same date: 86400 seconds less one, in milliseconds.
    EXPECT_EQ(*end - *start, 86399000);
    EXPECT_FALSE(TransactionDates::conditionTimeChangeTs(u"31-02-2023"_s, false));
    EXPECT_FALSE(TransactionDates::conditionTimeChangeTs(u"tomorrow"_s, false));
}

TEST(WalletRules, KycInputRules)
{
    // A run of ten digits anywhere passes; the text is sent whole.
    EXPECT_TRUE(KycRules::hasMobileNumber(u"98123456789"_s));
    EXPECT_TRUE(KycRules::hasMobileNumber(u"+91 9812345678"_s));
    // The space splits the number into two runs of five digits, and neither reaches ten.
    EXPECT_FALSE(KycRules::hasMobileNumber(u"98123 45678"_s));
    // The result comes back in capitals, so a caller has to use it and not the text that was
    // typed.
    EXPECT_EQ(KycRules::pan(u"abcde1234f"_s).value_or(QString()), u"ABCDE1234F"_s);
    // Here four letters and five digits lead, where the accepted text has five and four; the
    // length alone is not enough.
    EXPECT_FALSE(KycRules::pan(u"ABCD12345F"_s));
    EXPECT_TRUE(KycRules::isEmailAddress(u"asha.rao@mail.example"_s));
    EXPECT_FALSE(KycRules::isEmailAddress(u"Asha@mail.example"_s));
    EXPECT_FALSE(KycRules::isEmailAddress(u"asha@m"_s));
    // Linear time: a long hostile address is refused at once instead of hanging.
    EXPECT_FALSE(KycRules::isEmailAddress(QString(20000, u'a') + u"@"_s + QString(20000, u'-')));
}

// The first-deposit rate as the server counts its window: elapsed seconds, not whole days.
TEST(WalletRules, FirstDepositRateEndsWithTheWindowOrTheFirstDeposit)
{
    const std::int64_t now = 1700000000;
    // The window is 2592000 seconds and excludes its own end: after 2591999 elapsed seconds the
    // rate still applies, after 2592000 it is 0.
    const std::int64_t window = 30LL * 86400;
    EXPECT_EQ(AmountRules::firstDepositRate(0, now - 60, now, 0.5), 0.5);
    // A start time of 0 is a case of its own: taken as a real time it would lie 1700000000 seconds
    // back, far outside the window.
    EXPECT_EQ(AmountRules::firstDepositRate(0, 0, now, 0.5), 0.5) << "a new account";
    EXPECT_EQ(AmountRules::firstDepositRate(0, now - window + 1, now, 0.5), 0.5) << "last second";
    EXPECT_EQ(AmountRules::firstDepositRate(0, now - window, now, 0.5), 0);
    // The start is only a minute ago here, so the earlier deposit alone takes the rate away.
    EXPECT_EQ(AmountRules::firstDepositRate(10000, now - 60, now, 0.5), 0) << "deposited before";
}
