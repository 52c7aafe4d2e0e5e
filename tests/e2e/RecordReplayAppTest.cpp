// The app's --record and --replay as a player's session meets them: the real scenes against the
// local backend, a signed-in start into the lobby, which opens the game-server connection and
// signs in; the same start again with the recording in place of the game server.
#include "app/AppOptions.h"
#include "app/GameControl.h"
#include "app/RecordReplay.h"
#include "app/SandboxSignUp.h"
#include "app/Scenes.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/Engine.h"
#include "engine/testing/Testing.h"
#include "loading/GameStart.h"
#include "registry/Constants.h"
#include "tests/e2e/AppSessionFixture.h"
#include "tests/net/TaskRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaitUntil.h"
#include "world/RumWorld.h"
#include "world/recording/HubRecording.h"
#include "world/recording/HubReplay.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

namespace et = engine::testing;

namespace {

class RecordReplayAppTest : public AppSessionFixture {
protected:
    // A fresh process of the app on the phone's data folder with these options, from the
    // start-up scene on, as main() builds it.
    void launchApp(const AppOptions& options)
    {
        quitApp();
        GameStart::requestIpTimes = 0;
        Constants::init({ .dataDir = phoneDir.path(), .host = {} });
        GameControl::start(Constants::world());
        engine::EngineOptions engineOptions;
        engineOptions.showWindow = false;
        engine = std::make_unique<engine::Engine>(engineOptions);
        registerScenes(*engine);
        QString error;
        session = RecordReplay::start(options, Constants::world(), *engine, error);
        ASSERT_TRUE(session) << error.toStdString();
        ResLoder::loadScene(QStringLiteral("Loading"), 0);
    }

    void quitApp() override
    {
        if (!engine)
            return;
        session.reset();
        engine.reset();
        GameControl::shutdown();
        Constants::shutdown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Config::accessToken.clear();
    }

    bool waitFor(const std::function<bool()>& done)
    {
        // In real time: the lobby's connection check counts frame time.
        FrameSteps steps;
        steps.realTime = true;
        return waitUntilFrames(done, 20000, steps);
    }

    // Signs the phone's player up through the REST API and stores his token, as the login
    // scene does.
    void signUp()
    {
        Constants::init({ .dataDir = phoneDir.path(), .host = {} });
        const auto account = runTask(signUpOnSandbox(*sandbox, "919812300001"), 10000);
        ASSERT_TRUE(account.value && account.value->error.isEmpty());
        Constants::updateAccessToken(account.value->token);
        Constants::shutdown();
    }

    bool inSignedInLobby()
    {
        return engine->sceneName() == QStringLiteral("hall") && !engine->isLoadPending()
            && Constants::world().getLoginState() == 2;
    }

    std::unique_ptr<RecordReplay> session;
};

TEST_F(RecordReplayAppTest, ALobbySessionReplaysWithEverySendMatched)
{
    ASSERT_NO_FATAL_FAILURE(signUp());
    const QString file = backendDir.file(QStringLiteral("lobby.jsonl"));
    AppOptions recording;
    recording.record = file;
    ASSERT_NO_FATAL_FAILURE(launchApp(recording));
    ASSERT_TRUE(waitFor([&] { return inSignedInLobby(); })) << "never signed in to the hub";
    et::stepFrames(30);
    quitApp();

    QString error;
    const auto recorded = HubRecording::read(file, error);
    ASSERT_TRUE(recorded) << error.toStdString();
    std::vector<std::string> sends;
    for (const auto& record : recorded->records) {
        if (record["kind"] == "start" || record["kind"] == "invoke")
            sends.push_back(record.value("method", "start"));
    }
    EXPECT_THAT(sends, ::testing::ElementsAre("start", "login"));

    AppOptions replaying;
    replaying.replay = file;
    ASSERT_NO_FATAL_FAILURE(launchApp(replaying));
    ASSERT_TRUE(waitFor([&] { return session->replay()->finished() && inSignedInLobby(); }))
        << session->replay()->differences().join(u'\n').toStdString();
    EXPECT_TRUE(session->replay()->differences().empty())
        << session->replay()->differences().join(u'\n').toStdString();
    EXPECT_EQ(session->replay()->sendsMatched(), 2);
}

} // namespace
