/*
 * Gives each sign-in test a fresh sandbox backend, clean global state and a loaded login scene,
 * and offers helpers to build pages, run down the code timer and manage players. The backend comes
 * up first, then the configuration and constants, and the engine last, since the scene relies on
 * them all.
 */
#include "tests/login/LoginFixture.h"

#include "app/SceneSetup.h"
#include "core/Config.h"
#include "engine/Log.h"
#include "engine/testing/Testing.h"
#include "login/LoginPages.h"
#include "login/LoginScene.h"
#include "registry/Constants.h"
#include "sandbox/Accounts.h"

#include <ostream>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

void LoginFixture::SetUp()
{
    engine::Log::instance().clear();
    engine::Log::instance().setEcho(false);

    SandboxSettings settings = backendSettings();
    settings.pin = QString::fromLatin1(pin);
    ASSERT_TRUE(startBackend(settings));
    Config::accessToken.clear();
    Config::country = "india";
    Config::region = "Maharashtra";
    Config::otpTimer = 0;
    Config::register_ = false;
    ConstantsSetup setup;
    setup.dataDir = dataDir.path();
    Constants::init(setup);
    Constants::i18n().Init(QString::fromStdString(Config::lang));
    Constants::currentType = 2;

    engine = std::make_unique<engine::Engine>();
    registerScreen<LoginScene>(*engine, u"login"_s);
    loadLogin();
}

// These globals outlive the fixture and would carry over into the next test.
void LoginFixture::TearDown()
{
    SceneFixture::TearDown();
    Config::otpTimer = 0;
    Config::register_ = false;
}

void LoginFixture::loadLogin()
{
    engine->loadScene(u"login"_s);
    // The load takes effect with the next frame, so the scene can be checked only after a step.
    et::stepFrames(1);
    ASSERT_EQ(engine->sceneName(), u"login"_s);
    ASSERT_NE(dynamic_cast<LoginScene*>(engine->controller()), nullptr);
}

void LoginFixture::buildAllPages() const
{
    LoginPages& pages = *dynamic_cast<LoginScene&>(*engine->controller())._loginPage;
    for (const QString& name : pages.pageNames())
        pages.getPage(name);
}

// The timer must land exactly on the given value, so pass one it really stops at.
void LoginFixture::stepUntil(float remaining)
{
    while (Config::otpTimer > remaining)
        et::stepFrames(1, frameDt);
    EXPECT_EQ(Config::otpTimer, remaining);
}

void LoginFixture::click(const QString& path)
{
    et::click(path);
}

void LoginFixture::addPlayer(const std::string& mobileNo, const std::string& password)
{
    sandbox->accounts().create(mobileNo, password, "test");
}

bool LoginFixture::hasPlayer(const std::string& mobileNo)
{
    return sandbox->accounts().findByMobile(mobileNo).has_value();
}
