/*
 * Formats a number by rounding to two decimals, then trimming what carries no value.
 */
#include "table/Money.h"

#include <cmath>

QString Money::decimal(double value)
{
    double rounded = std::round(value * 100) / 100;
    if (rounded == 0)
        rounded = 0; // no "-0"
    QString text = QString::number(rounded, 'f', 2);
    // The point stops the trimming: "100.00" becomes "100." and then "100", keeping its own zeros.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}
