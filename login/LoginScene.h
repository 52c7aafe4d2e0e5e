#pragma once

#include "engine/SceneController.h"

#include <QStringList>
#include <memory>

class LoginPages;

// Controller of the "login" scene: the account pages under "panelRoot", the language page,
// the support button and the version text; the scene's message layer is the one the shared
// scene set-up attaches. Every frame it counts down the PIN cool-down and refreshes both send
// buttons.
class LoginScene : public engine::SceneController {
public:
    explicit LoginScene(const engine::SceneContext& context);
    ~LoginScene() override;

    // Every element the scene's controllers use, relative to the scene root.
    static QStringList elementPaths();

    void start() override;
    void update(double dt) override;
    // Back and Enter go to the page on top: back to the sign-in page, Enter its main button.
    bool onKey(engine::Key key) override;

    engine::Node panelRoot;
    std::unique_ptr<LoginPages> _loginPage;

private:
    engine::Node _server;
    engine::Node _version;
    engine::Node _languageButton;
};
