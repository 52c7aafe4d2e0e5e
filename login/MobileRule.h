#pragma once

#include <QString>
#include <string>

// The mobile number rule of the account pages: digits only, at least one of them not 0 (the
// player types the number without the country code). There is no length rule here; the server
// judges the number.
class MobileRule {
public:
    MobileRule() = delete;

    static bool isValid(const QString& number);
    // The number as the server takes it: "91" followed by the typed digits.
    static std::string account(const QString& number);
};
