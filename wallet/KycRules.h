#pragma once

#include <QString>
#include <optional>

// The input rules of the KYC forms.
namespace KycRules {

// The text holds a run of ten digits somewhere (not necessarily only digits).
bool hasMobileNumber(const QString& text);
// The e-mail address pattern, searched from the start of the text: lower-case local part and
// domain labels; nothing is required after the last matched character.
bool isEmailAddress(const QString& text);
// The PAN in upper case when it has the form AAAAA9999A, else nothing.
std::optional<QString> pan(const QString& text);

} // namespace KycRules
