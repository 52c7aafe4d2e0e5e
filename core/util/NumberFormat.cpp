#include "core/util/NumberFormat.h"

namespace {

QString general(float value)
{
    return QString::number(static_cast<double>(value), 'g', 7);
}

} // namespace

QString convertNumberToShort(float value)
{
    // Negative values also take this branch and never get a "K"; 999999 below becomes "999.999K".
    if (value < 1000.0f)
        return general(value);
    if (value < 1000000.0f)
        return general(value / 1000.0f) + u'K';
    return QString();
}
