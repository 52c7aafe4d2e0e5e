/*
 * Checks withdrawal account details by form alone: a full regular expression match for the
 * characters, then a length test where one applies. The first broken rule decides the message, and
 * `nullopt` means that the details passed.
 */
#include "wallet/AccountCheck.h"

#include <re2/re2.h>

namespace AccountCheck {

namespace {

bool fullMatch(const QString& text, const re2::RE2& pattern)
{
    return re2::RE2::FullMatch(text.toStdString(), pattern);
}

const re2::RE2& alphanumeric()
{
    // Built on the first call and reused, so the pattern is compiled once.
    static const re2::RE2 pattern("^[0-9a-zA-Z]+$");
    return pattern;
}

} // namespace

std::optional<QString> bank(const QString& account, const QString& ifsc, const QString& holder)
{
    // The pattern admits ASCII only, so `size()` counts typed characters here; 9 and 18 themselves
    // pass.
    if (!fullMatch(account, alphanumeric()) || account.size() < 9 || account.size() > 18)
        return QStringLiteral("Please enter the correct bank account");
    if (!fullMatch(ifsc, alphanumeric()) || ifsc.size() != 11)
        return QStringLiteral("Please enter the correct IFSC");
    if (holder.isEmpty())
        return QStringLiteral("Please enter the correct holder name");
    return std::nullopt;
}

std::optional<QString> paytm(const QString& number)
{
    static const re2::RE2 digits("^[0-9]+$");
    if (!fullMatch(number, digits) || number.size() != 10)
        return QStringLiteral("Please enter the correct paytm account");
    return std::nullopt;
}

std::optional<QString> upi(const QString& address)
{
    static const re2::RE2 pattern("^[a-zA-Z0-9_\\-\\.]+@[a-zA-Z0-9_\\.]+$");
    if (!fullMatch(address, pattern))
        return QStringLiteral("Please enter the correct UPI account");
    return std::nullopt;
}

} // namespace AccountCheck
