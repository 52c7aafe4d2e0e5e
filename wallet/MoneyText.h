#pragma once

#include <QString>

// Money texts of the wallet's screens.
namespace MoneyText {

// The value rounded to 2 decimals in its shortest form: 12.5, 12, 12.34, -3.
QString shortest(double value);
// "₹" followed by shortest(value).
QString rupees(double value);
// The value with exactly two decimals ("0.00"), minus sign included.
QString fixed2(double value);

} // namespace MoneyText
