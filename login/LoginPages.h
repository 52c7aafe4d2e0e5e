#pragma once

#include "engine/Flows.h"
#include "ui/PageStack.h"

#include <QStringList>

class Language;
class Page_Login;
class Page_Register;
class Page_Reset;

// The page stack of the sign-in scene: "loginPage", "loginRegister", "loginReset" and
// "language", each on its element under the page root.
class LoginPages : public PageStack {
public:
    LoginPages(engine::Node root, engine::Flows& flows);

    // The elements of every page, relative to the page root.
    static QStringList elementPaths();

    Page_Login* page_login;
    Page_Register* page_register;
    Page_Reset* page_reset;
    Language* language;
};
