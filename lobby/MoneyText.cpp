/*
 * Turns paise amounts into rupee texts; rupees rounds to whole paise before dividing, so 1250.4
 * reads as 12.5.
 */
#include "lobby/MoneyText.h"

#include "core/Constants.h"

#include <QLocale>
#include <cmath>

namespace MoneyText {

QString shortest(double value)
{
    if (value == 0)
        value = 0; // no "-0"
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString rupees(double paise)
{
    return Constants::getRubi() + shortest(std::round(paise) / 100.0);
}

QString balance(double paise)
{
    // NaN fails the comparison too and shows as 0.00.
    return Constants::getRubi() + QString::number(paise > 0 ? paise / 100.0 : 0.0, 'f', 2);
}

} // namespace MoneyText
