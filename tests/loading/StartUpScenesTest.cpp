/*
 * Loads the app's scenes offscreen and checks that they carry the elements and the language their
 * users rely on. One test prepares the hall scene so that its message box works, and another
 * builds a LanguageHall page on the login scene. An engine may live only between Constants::init
 * and Constants::shutdown, so the free-standing tests hold it in an inner block that ends before
 * the shutdown.
 */
#include "app/SceneSetup.h"
#include "core/events/OptionBase.h"
#include "engine/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "registry/Constants.h"
#include "tests/support/TempDir.h"
#include "ui/LanguageHall.h"

#include <gtest/gtest.h>

namespace {

// Every scene of the app loads offscreen from the resources and carries what every scene must:
// its message layer (with the blocker the boxes share).
class SceneFilesTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Constants::init({ .dataDir = dir.path(), .host = {} }); }
    void TearDown() override { Constants::shutdown(); }
    TempDir dir;
};

TEST_P(SceneFilesTest, LoadsWithItsMessageLayer)
{
    engine::EngineOptions options;
    options.showWindow = false;
    engine::Engine engine(options);
    const QString name = QString::fromLatin1(GetParam());
    engine.loadScene(name); // elements only: the controllers are tested with their screens
    engine.step(1.0 / 60);
    ASSERT_EQ(engine.sceneName(), name);
    ASSERT_TRUE(engine.sceneRoot().isValid()) << "scene did not load";
    // The check rests on child throwing for a path that does not exist.
    EXPECT_NO_THROW(engine.sceneRoot().child(QStringLiteral("MessageUI/block")));
}

// The scene name doubles as the name of the test, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(App, SceneFilesTest,
    ::testing::Values("Loading", "login", "hall", "GameScene", "wallet"),
    [](const auto& info) { return std::string(info.param); });

TEST(StartUpSceneTest, LoadingSceneHasTheDriversElements)
{
    TempDir dir;
    Constants::init({ .dataDir = dir.path(), .host = {} });
    {
        engine::EngineOptions options;
        options.showWindow = false;
        engine::Engine engine(options);
        engine.loadScene(QStringLiteral("Loading"));
        engine.step(1.0 / 60);
        // The path is printed on failure, since the same check runs for four of them.
        for (const char* path : { "service", "loading/block", "loading/back", "loading/animal" })
            EXPECT_NO_THROW(engine.sceneRoot().child(QString::fromLatin1(path))) << path;
    }
    Constants::shutdown();
}

} // namespace

namespace {

TEST(SceneMessagesTest, BoxesSpeakTheSceneLanguage)
{
    TempDir dir;
    Constants::init({ .dataDir = dir.path(), .host = {} });
    // The language is set before the scene loads, so it is in place when the boxes are built.
    Constants::i18n().Init(QStringLiteral("hindi"));
    {
        engine::EngineOptions options;
        options.showWindow = false;
        engine::Engine engine(options);
        // prepareScene with a plain SceneController is enough for the message box; no lobby
        // controller is needed.
        engine.registerScene(QStringLiteral("hall"), [](const engine::SceneContext& context) {
            prepareScene(context);
            return std::make_unique<engine::SceneController>(context);
        });
        engine.loadScene(QStringLiteral("hall"));
        engine.step(1.0 / 60);
        OptionBase option;
        option.message = QStringLiteral("x");
        // No frame is stepped between the post and the reading of the texts, so the box must be
        // filled at once.
        Constants::EventBus().Post(QStringLiteral("message_open"), option);
        const engine::Node box = engine.sceneRoot().child(QStringLiteral("MessageUI/MessageBox"));
        // The label may be any child of the confirm button, so all of them are searched for the
        // translated text.
        bool found = false;
        for (const engine::Node& child : box.child(QStringLiteral("confirm")).children())
            found = found || child.text() == Constants::i18n().text(QStringLiteral("text_ok"));
        EXPECT_TRUE(found);
        // Without this the test would also pass if the Hindi text were simply the English OK.
        EXPECT_NE(Constants::i18n().text(QStringLiteral("text_ok")), QStringLiteral("OK"));
    }
    Constants::shutdown();
}

} // namespace

namespace {

// The lobby's language page acts as the sign-in one but reloads the lobby.
TEST(LanguageHallTest, SwitchingReloadsTheLobby)
{
    TempDir dir;
    Constants::init({ .dataDir = dir.path(), .host = {} });
    Constants::i18n().Init(QStringLiteral("en"));
    {
        engine::EngineOptions options;
        options.showWindow = false;
        engine::Engine engine(options);
        engine.loadScene(QStringLiteral("login")); // its language page has the same elements
        engine.step(1.0 / 60);
        const engine::Node root = engine.sceneRoot().find(QStringLiteral("panelRoot"));
        LanguageHall page(
            root.createFromFile(QStringLiteral("language"), root, QStringLiteral("language")),
            Constants::i18n(), Constants::store());
        page.open();
        page.hindiClick();
        page.selectClick();
        // The language and the lang_setted mark must be in place before another frame runs; the
        // scene change is checked after one.
        EXPECT_EQ(Constants::i18n().lang(), QStringLiteral("hindi"));
        EXPECT_EQ(Constants::store().get(QStringLiteral("lang_setted")), QStringLiteral("HASSET"));
        engine.step(1.0 / 60);
        EXPECT_EQ(engine.sceneName(), QStringLiteral("hall"));
    }
    Constants::shutdown();
}

} // namespace
