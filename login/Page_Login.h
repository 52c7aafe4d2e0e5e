#pragma once

#include "engine/Flows.h"
#include "ui/NormalPage.h"

#include <QStringList>

class PageStack;

// The sign-in page: mobile number and password; links to the registration and reset pages.
class Page_Login : public NormalPage {
public:
    Page_Login(engine::Node node, PageStack& stack, engine::Flows& flows);

    // The elements the page uses, relative to its own element.
    static QStringList elementPaths();

    void openResetPanel();
    void openRegisterPanel();
    // Checks the typed details and signs in; a success stores the token and opens the lobby.
    void loginGame();
    // The sign-in page is where the scene starts: the back key leaves it open.
    void onClosePageActive() override { }

    PageStack& stack;
    engine::Node forget;
    engine::Node join;
    engine::Node LoginGame;

private:
    engine::Task<> signIn();

    engine::Node _phoneNumber;
    engine::Node _password;
    engine::Flows& _flows;
};
