#pragma once

#include <QString>
#include <cstdint>
#include <optional>

struct GameConfig;

// The amount rules of the deposit and withdrawal forms. Amounts are whole rupees.
namespace AmountRules {

// The typed text as a whole number (an optional sign and digits), or nothing.
std::optional<long long> wholeNumber(const QString& text);

// A typed amount after its correction: what the input shows and the amount used.
struct Corrected {
    QString input;
    long long amount = 0;
    bool corrected = false; // the input was changed (the range hint shows)
};
// Not a whole number becomes 100, below min becomes min, above max becomes max.
Corrected correct(const QString& text, long long min, long long max);

// Whether the text is a whole number within min..max (inclusive).
bool inRange(const QString& text, long long min, long long max);

// What a deposit of `amount` rupees brings, each as its "₹" text.
struct Breakdown {
    QString gst; // GST withheld
    QString deposit; // GST cash-back to the deposit balance
    QString total; // everything the player gets
    QString cash; // the amount itself
    QString bonus; // bonus, first-deposit bonus included
};
Breakdown breakdown(long long amount, const GameConfig& config, double depositRate);

// The first-deposit bonus rate a deposit paid at `now` (Unix seconds) earns, counted the way the
// server counts it: `rate` before the account's first deposit while less than 30 days have
// passed since it was made (`createdAt`, 0 for a new account), else 0.
double firstDepositRate(double totalDeposit, std::int64_t createdAt, std::int64_t now, double rate);

} // namespace AmountRules
