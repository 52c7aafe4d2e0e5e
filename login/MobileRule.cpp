/*
 * One pattern decides validity; account() adds its prefix without checking, so callers test
 * isValid() first.
 */
#include "login/MobileRule.h"

#include <re2/re2.h>

bool MobileRule::isValid(const QString& number)
{
    // Accepts "0098"; refuses "", "000" and "98 76".
    static const re2::RE2 pattern("^[0-9]*[1-9][0-9]*$");
    return re2::RE2::FullMatch(number.toStdString(), pattern);
}

std::string MobileRule::account(const QString& number)
{
    return "91" + number.toStdString();
}
