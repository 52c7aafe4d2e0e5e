#include "registry/MoneyText.h"

#include "registry/Constants.h"

#include <cmath>

namespace MoneyText {

namespace {

double cents(double value)
{
    const double rounded = std::round(value * 100.0) / 100.0;
    return rounded == 0 ? 0.0 : rounded; // no "-0"
}

// The currency sign in front of the digits, after their minus sign.
QString withCurrency(const QString& digits)
{
    if (digits.startsWith(u'-'))
        return u'-' + Constants::getRubi() + digits.mid(1);
    return Constants::getRubi() + digits;
}

} // namespace

QString shortest(double value)
{
    QString text = fixed2(value);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString fixed2(double value)
{
    return QString::number(cents(value), 'f', 2);
}

QString rupees(double value)
{
    return withCurrency(shortest(value));
}

QString rupeesFixed2(double value)
{
    return withCurrency(fixed2(value));
}

QString fromPaise(double paise)
{
    return rupees(std::round(paise) / 100.0);
}

QString balance(double paise)
{
    return rupeesFixed2(paise > 0 ? paise / 100.0 : 0.0);
}

} // namespace MoneyText
