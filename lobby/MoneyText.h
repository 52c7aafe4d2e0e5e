#pragma once

#include <QString>

// Money texts of the lobby. Amounts come in paise.
namespace MoneyText {

// The shortest decimal text of a number ("25.5", "510", "0").
QString shortest(double value);
// "₹" + paise / 100 rounded to 2 decimals, as the shortest decimal text.
QString rupees(double paise);
// "₹" + paise / 100 with two decimals ("₹12.50"); 0 when the sum is not above 0.
QString balance(double paise);

} // namespace MoneyText
