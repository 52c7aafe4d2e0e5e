#pragma once

#include "login/OtpPage.h"

// The registration page: a PIN proves the number and the typed password becomes the account's;
// a success stores the token and opens the lobby with its first-time pages.
class Page_Register : public OtpPage {
public:
    static inline const QString confirmPath = QStringLiteral("Button_register");

    Page_Register(engine::Node node, PageStack& stack, engine::Flows& flows);

    static QStringList elementPaths() { return OtpPage::elementPaths(confirmPath); }

    void OnConfirmRegister();

private:
    engine::Task<> registerAccount();
};
