#pragma once

#include <QString>
#include <cstdint>

// Money as every screen writes it: the "₹" sign always, a minus before the sign, Indian digit
// grouping, and paise only when the amount has any, then always two of them:
// "₹1,23,456.50", "₹625", "-₹45", "₹0.05". Amounts are rounded to whole paise first.
namespace MoneyText {

// An amount in paise: 12345650 reads "₹1,23,456.50".
QString paise(std::int64_t paise);
// An amount in rupees (order amounts, typed amounts): 625.5 reads "₹625.50".
QString rupees(double rupees);
// An amount in paise held as a double (a product with a rate), rounded to whole paise.
QString fromPaise(double paise);
// A movement of money: "+₹200" for a credit (or nothing), "-₹45" for a debit.
QString signedPaise(std::int64_t paise);
// A balance never reads below ₹0.
QString balance(std::int64_t paise);
// An amount in paise in whole rupees, the fraction dropped: 2550 reads "₹25".
QString wholeRupees(std::int64_t paise);
// The short form of the table's room panel, where a fee or prize has little room: below ₹1000
// the rupees as they are, then thousands with "K" ("₹1.5K"), a million and more nothing after
// the sign.
QString shortForm(double paise);
// The plain form of texts that tools read, never a screen (the support chat's user
// properties): no grouping, no trailing zeros, "₹1234.5".
QString plain(std::int64_t paise);
// Whole paise of an amount in rupees; the one conversion from rupees, typed whole rupees too.
std::int64_t toPaise(double rupees);

// A number (a rate, a count) rounded to 2 decimals in its shortest form: "12.5", "12", never
// "-0". Not money: no sign, no grouping.
QString shortest(double value);

} // namespace MoneyText
