/*
 * Turns the variant name into a game type number and checks the options one by one, reporting only
 * the first problem found.
 */
#include "autoplay/AutoplayOptions.h"

using namespace Qt::StringLiterals;

int AutoplayOptions::gameType() const
{
    if (variant == u"points"_s)
        return 1;
    if (variant == u"deals"_s)
        return 3;
    // Both pool variants land here, as would an unknown name, which check() rejects.
    return 2;
}

QString AutoplayOptions::check() const
{
    if (variant != u"points"_s && variant != u"pool101"_s && variant != u"pool201"_s
        && variant != u"deals"_s)
        return u"--variant takes points, pool101, pool201 or deals"_s;
    if (seats != 2 && seats != 6)
        return u"--seats takes 2 or 6"_s;
    if (games < 1)
        return u"--games takes a number of at least 1"_s;
    if (variant == u"pool201"_s && !cash)
        return u"Pool 201 is played at cash tables only: add --cash"_s;
    return {};
}
