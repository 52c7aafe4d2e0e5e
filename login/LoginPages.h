#pragma once

#include "engine/Flows.h"
#include "ui/PageStack.h"

#include <QStringList>

class Page_Register;
class Page_Reset;

// The page stack of the sign-in scene: "loginPage", "loginRegister", "loginReset" and
// "language", each on its element under the page root, made from its file the first time the
// page is asked for.
class LoginPages : public PageStack {
public:
    LoginPages(engine::Node root, engine::Flows& flows);

    // The elements of every page, relative to the page root.
    static QStringList elementPaths();

    // The registration and reset pages if they are built, else null.
    Page_Register* builtRegister() const;
    Page_Reset* builtReset() const;
};
