// The app as a player meets it: the real scenes and controllers against the local backend, from
// the start-up through registration to the lobby, then a restart and a sign-in on a new device.
#include "app/Scenes.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/Engine.h"
#include "engine/testing/Testing.h"
#include "loading/GameStart.h"
#include "registry/Constants.h"
#include "tests/e2e/AppSessionFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

namespace et = engine::testing;

namespace {

const QString kJoin = QStringLiteral("panelRoot/panle_join/");
const QString kLogin = QStringLiteral("panelRoot/panle_login/");

class SessionTest : public AppSessionFixture {
protected:
    // A fresh process of the app on `dataDir`, from the start-up scene on.
    void launchApp(const QString& dataDir)
    {
        quitApp();
        GameStart::requestIpTimes = 0;
        Constants::init({ .dataDir = dataDir, .host = {} });
        engine::EngineOptions options;
        options.showWindow = false;
        engine = std::make_unique<engine::Engine>(options);
        registerScenes(*engine);
        ResLoder::loadScene(QStringLiteral("Loading"), 0);
    }

    void quitApp() override
    {
        if (!engine)
            return;
        engine.reset();
        Constants::shutdown();
        Config::accessToken.clear();
    }

    bool waitFor(const std::function<bool()>& done) { return waitUntilFrames(done, 10000); }

    bool reachesScene(const QString& name)
    {
        return waitFor([&] { return engine->sceneName() == name && !engine->isLoadPending(); });
    }

    void type(const QString& path, const QString& text)
    {
        et::node(path).setText(QString());
        et::typeText(path, text);
    }

    // Confirms the newest message box once one is open.
    bool confirmMessage()
    {
        const QString box = QStringLiteral("MessageUI/MessageBox");
        if (!waitFor([&] { return engine->sceneRoot().find(box).isValid(); }))
            return false;
        et::click(box + QStringLiteral("/confirm"));
        return true;
    }

    TempDir otherPhoneDir;
};

TEST_F(SessionTest, RegisterThenRestartIntoTheLobbyThenSignInElsewhere)
{
    launchApp(phoneDir.path());
    ASSERT_TRUE(reachesScene(QStringLiteral("login")));

    et::click(kLogin + QStringLiteral("Button_join"));
    type(kJoin + QStringLiteral("Input_phoneNumber"), QStringLiteral("9876543210"));
    et::click(kJoin + QStringLiteral("Button_send"));
    ASSERT_TRUE(confirmMessage()) << "no PIN-sent message";
    type(kJoin + QStringLiteral("Input_otp"), QStringLiteral("123456"));
    type(kJoin + QStringLiteral("Input_password"), QStringLiteral("secret-77"));
    et::click(kJoin + QStringLiteral("Button_register"));
    ASSERT_TRUE(reachesScene(QStringLiteral("hall")));

    // The stored token is refreshed at the next start, straight into the lobby.
    launchApp(phoneDir.path());
    ASSERT_TRUE(reachesScene(QStringLiteral("hall")));

    // Another device signs in with the password.
    launchApp(otherPhoneDir.path());
    ASSERT_TRUE(reachesScene(QStringLiteral("login")));
    type(kLogin + QStringLiteral("Input_phoneNumber"), QStringLiteral("9876543210"));
    type(kLogin + QStringLiteral("Input_password"), QStringLiteral("secret-77"));
    et::click(kLogin + QStringLiteral("login_Button"));
    ASSERT_TRUE(reachesScene(QStringLiteral("hall")));
}

} // namespace
