/*
 * Formats amounts after rounding them to two decimals.
 */
#include "wallet/MoneyText.h"

#include "core/Constants.h"

#include <cmath>

namespace MoneyText {

QString shortest(double value)
{
    // Rounding comes first so that -0.001 becomes a zero, which is then replaced by 0.0 to lose
    // its minus sign.
    const double rounded = std::round(value * 100.0) / 100.0;
    QString text = QString::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
    // Stripping ends at the point, so 100.00 becomes "100", not "1".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString rupees(double value)
{
    return Constants::getRubi() + shortest(value);
}

QString fixed2(double value)
{
    const double rounded = std::round(value * 100.0) / 100.0;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
}

} // namespace MoneyText
