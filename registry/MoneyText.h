#pragma once

#include <QString>

// Money texts shared by the screens. `value` is in rupees unless a name says paise. A negative
// amount reads with its sign before the currency sign: "-₹1.6".
namespace MoneyText {

// The value rounded to 2 decimals in its shortest form: "12.5", "12", "12.34", "-3", never "-0".
QString shortest(double value);
// The value rounded to exactly two decimals ("0.00", "-3.50").
QString fixed2(double value);
// "₹" + shortest(value), sign first: "₹12.5", "-₹3".
QString rupees(double value);
// "₹" + fixed2(value), sign first: "₹100.00", "-₹100.00".
QString rupeesFixed2(double value);
// "₹" + paise / 100, as rupees() (whole paise first, so 50999.99... paise reads ₹510).
QString fromPaise(double paise);
// A balance: "₹" + paise / 100 with two decimals; ₹0.00 when the sum is not above 0.
QString balance(double paise);

} // namespace MoneyText
