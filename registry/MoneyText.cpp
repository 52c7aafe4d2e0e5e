/*
 * Turns amounts into display text. The paise form is the base: the rounded, signed, clamped and
 * whole-rupee forms reduce their input to a whole number of paise and hand it on, so minus sign,
 * grouping and fraction are settled in one place. The short and plain forms build their own number
 * text and share only the currency sign.
 */
#include "registry/MoneyText.h"

#include "core/util/NumberFormat.h"
#include "registry/Constants.h"

#include <cmath>

namespace MoneyText {

namespace {

// 1234567 reads "12,34,567": the last three digits, then groups of two.
QString indianGrouping(std::uint64_t whole)
{
    QString digits = QString::number(whole);
    if (digits.size() <= 3)
        return digits;
    // 1234567 gives "567", then "34,567" with "12" left over; the loop stops at one or two digits,
    // so the final join never starts with a comma.
    QString grouped = digits.right(3);
    digits.chop(3);
    while (digits.size() > 2) {
        grouped = digits.right(2) + u',' + grouped;
        digits.chop(2);
    }
    return digits + u',' + grouped;
}

} // namespace

QString paise(std::int64_t paise)
{
    const bool negative = paise < 0;
    // Unsigned, so that the most negative amount has a magnitude too.
    const std::uint64_t magnitude
        = negative ? std::uint64_t(0) - std::uint64_t(paise) : std::uint64_t(paise);
    QString text = Constants::getRubi() + indianGrouping(magnitude / 100);
    if (const std::uint64_t fraction = magnitude % 100; fraction != 0)
        text += QStringLiteral(".%1").arg(fraction, 2, 10, QLatin1Char('0'));
    return negative ? u'-' + text : text;
}

std::int64_t toPaise(double rupees)
{
    // Rounds instead of truncating: 0.29 * 100.0 falls just under 29 in binary, and a plain cast
    // would lose a paisa.
    return std::llround(rupees * 100.0);
}

QString rupees(double rupees)
{
    return paise(toPaise(rupees));
}

QString fromPaise(double paise)
{
    return MoneyText::paise(std::llround(paise));
}

QString signedPaise(std::int64_t paise)
{
    return paise >= 0 ? u'+' + MoneyText::paise(paise) : MoneyText::paise(paise);
}

QString balance(std::int64_t paise)
{
    return MoneyText::paise(paise > 0 ? paise : 0);
}

QString wholeRupees(std::int64_t paise)
{
    return MoneyText::paise(paise / 100 * 100);
}

QString shortForm(double paise)
{
    return Constants::getRubi() + convertNumberToShort(static_cast<float>(paise / 100));
}

QString plain(std::int64_t paise)
{
    return Constants::getRubi() + shortest(double(paise) / 100.0);
}

QString shortest(double value)
{
    double rounded = std::round(value * 100.0) / 100.0;
    if (rounded == 0)
        rounded = 0; // no "-0"
    QString text = QString::number(rounded, 'f', 2);
    // 12.50 becomes "12.5" and 12.00 becomes "12."; the point stops the loop, so 100.00 keeps the
    // zeros of its whole part.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace MoneyText
