/*
 * Parses and limits typed amounts, and works out what a deposit yields. `correct` and `inRange`
 * both build on `wholeNumber`, so they agree on what counts as a number.
 */
#include "wallet/AmountRules.h"

#include "core/GameConfig.h"
#include "registry/MoneyText.h"

#include <re2/re2.h>

namespace AmountRules {

namespace {

// An empty rate list counts as 0, which drops its term from the breakdown.
double firstOf(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : values.front();
}

} // namespace

std::optional<long long> wholeNumber(const QString& text)
{
    static const re2::RE2 pattern("^[-+]?[0-9]+$");
    const std::string typed = text.trimmed().toStdString();
    if (!re2::RE2::FullMatch(typed, pattern))
        return std::nullopt;
    bool ok = false;
    // Digits alone can still exceed 64 bits; `ok` is then false and the text counts as no number.
    const long long value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<long long>(value) : std::nullopt;
}

Corrected correct(const QString& text, long long min, long long max)
{
    const auto value = wholeNumber(text);
    if (!value)
        return { QStringLiteral("100"), 100, true };
    if (*value < min)
        return { QString::number(min), min, true };
    if (*value > max)
        return { QString::number(max), max, true };
    return { text, *value, false };
}

bool inRange(const QString& text, long long min, long long max)
{
    const auto value = wholeNumber(text);
    return value && *value >= min && *value <= max;
}

Breakdown breakdown(long long amount, const GameConfig& config, double depositRate)
{
    const double a = double(amount);
    const double g = config.gst_recharge_rate;
    const double c = firstOf(config.gst_cash_bonus_rate_range);
    const double b = firstOf(config.gst_bonus_rate_range);
    Breakdown out;
    out.gst = MoneyText::rupees(a * g);
    out.deposit = MoneyText::rupees(a * c);
    // With an amount of 1000, g and c at 0.2, b at 0.05 and a deposit rate of 0.1, this is 1000 *
    // 1.15 = 1150: cash 1000, less 200 GST, plus 200 back, plus 150 bonus.
    out.total = MoneyText::rupees(a * (depositRate + 1 - g + c + b));
    out.cash = MoneyText::rupees(a);
    out.bonus = MoneyText::rupees(a * (depositRate + b));
    return out;
}

double firstDepositRate(double totalDeposit, std::int64_t createdAt, std::int64_t now, double rate)
{
    constexpr std::int64_t window = 30LL * 86400;
    if (totalDeposit != 0)
        return 0;
    // The window is open at its end: at exactly 30 days the rate is already 0.
    return createdAt == 0 || now - createdAt < window ? rate : 0;
}

} // namespace AmountRules
