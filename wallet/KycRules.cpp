#include "wallet/KycRules.h"

#include <re2/re2.h>

namespace KycRules {

bool hasMobileNumber(const QString& text)
{
    static const re2::RE2 pattern("\\d{10}");
    return re2::RE2::PartialMatch(text.toStdString(), pattern);
}

bool isEmailAddress(const QString& text)
{
    // RE2 matches in linear time: this pattern makes a backtracking engine hang on long input.
    static const re2::RE2 pattern(
        "^[a-z0-9]+([._\\-]*[a-z0-9])*@([a-z0-9]+[-a-z0-9]*[a-z0-9]+.){1,63}[a-z0-9]");
    return re2::RE2::PartialMatch(text.toStdString(), pattern);
}

std::optional<QString> pan(const QString& text)
{
    static const re2::RE2 pattern("^[A-Z]{5}[0-9]{4}[A-Z]$");
    const QString upper = text.toUpper();
    if (!re2::RE2::FullMatch(upper.toStdString(), pattern))
        return std::nullopt;
    return upper;
}

} // namespace KycRules
