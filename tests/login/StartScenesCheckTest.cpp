// The start-up and sign-in scenes as a phone that has never signed in shows them, in Hindi,
// pass the scene checks (tests/support/SceneChecks.h), and so do the sign-in scene's pages. The
// picture renderers open every other scene; these two the app's own --screenshot renders.
#include "app/SceneSetup.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/SceneChecks.h"

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

class SceneChecks : public LoginFixture { };

TEST_F(SceneChecks, StartUpAndSignInInHindi)
{
    Constants::i18n().switchLang(u"hindi"_s);
    // The start-up scene's elements and static texts, without its driver (which would go on).
    engine->registerScene(u"Loading"_s, [](const engine::SceneContext& context) {
        prepareScene(context);
        return std::make_unique<engine::SceneController>(context);
    });
    engine->loadScene(u"Loading"_s);
    et::stepFrames(2);
    ASSERT_EQ(engine->sceneName(), u"Loading"_s);
    checkScene(engine->window(), u"loading"_s, true);

    loadLogin();
    et::stepFrames(30);
    checkScene(engine->window(), u"login"_s, true);
}

TEST_F(SceneChecks, SignInPagesInHindi)
{
    Constants::i18n().switchLang(u"hindi"_s);
    for (const char* button : { "panelRoot/panle_login/Button_join",
             "panelRoot/panle_login/Button_forget", "Button_language" }) {
        loadLogin();
        et::stepFrames(10);
        click(QString::fromLatin1(button));
        et::stepFrames(30);
        checkScene(engine->window(), u"login-"_s + QString::fromLatin1(button), true);
    }
}

} // namespace
