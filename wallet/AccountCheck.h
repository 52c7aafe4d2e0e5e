#pragma once

#include <QString>
#include <optional>

// The account-detail rules of the withdrawal sheets. Each returns the message to show when the
// details are refused, or nothing when they pass.
namespace AccountCheck {

std::optional<QString> bank(const QString& account, const QString& ifsc, const QString& holder);
std::optional<QString> paytm(const QString& number);
std::optional<QString> upi(const QString& address);

} // namespace AccountCheck
