#pragma once

#include "login/OtpPage.h"

// The password reset page: a PIN proves the number and the typed password replaces the old
// one; then the sign-in page opens.
class Page_Reset : public OtpPage {
public:
    static inline const QString confirmPath = QStringLiteral("Button_confirm");

    Page_Reset(engine::Node node, PageStack& stack, engine::Flows& flows);

    static QStringList elementPaths() { return OtpPage::elementPaths(confirmPath); }

    void OnConfirmReset();

private:
    engine::Task<> resetPassword();
};
