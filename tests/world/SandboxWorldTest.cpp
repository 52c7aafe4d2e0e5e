/*
 * Runs the world against a sandbox server in the same process, over real sockets: sign-up,
 * profile, connection and finding a table. SetUp points the shared configuration at the server's
 * origin, and the test steps frames and the event loop together until the expected state appears.
 * The order is fixed: account, token, profile, connection, then the table.
 */
#include "api/UserApi.h"
#include "app/SandboxSignUp.h"
#include "core/Config.h"
#include "net/HttpUtils.h"
#include "sandbox/Sandbox.h"
#include "tests/world/WorldFixture.h"
#include "world/PointRoom.h"

namespace {

class SandboxWorld : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        SandboxSettings settings;
        // Port 0 lets the system pick a free port, so the origin used below is read after start().
        settings.port = 0;
        settings.db = dir.file(QStringLiteral("sandbox.db"));
        settings.pin = QStringLiteral("246810");
        settings.botWait = 60; // the table stays as findRoom made it
        sandbox = std::make_unique<Sandbox>(settings);
        ASSERT_NE(sandbox->start(), 0);
        Config::baseUrl = sandbox->origin().toStdString() + "/api";
        Config::battleNode = sandbox->origin().toStdString();
        HttpUtils::SendTimeOutMs = 5000;
    }

    void TearDown() override
    {
        // The connection is shut down first, then the world it was started on goes, then the
        // server. The timeout is a shared static, so it is put back for later tests.
        GameControl::shutdown();
        world.reset();
        sandbox.reset();
        HttpUtils::SendTimeOutMs = 30000;
        WorldFixture::TearDown();
    }

    template <class T> T finished(QCoro::Task<T> task)
    {
        const auto outcome = watch(std::move(task));
        EXPECT_TRUE(TestHubServer::waitUntil([&] { return outcome->finished; }, 10000));
        // After a timeout the EXPECT above has already failed the test; the default value lets it
        // go on without reading an empty optional.
        return outcome->value.value_or(T {});
    }

    // Frames run while the event loop serves the sockets, until `condition` holds.
    bool framesUntil(const std::function<bool()>& condition)
    {
        return TestHubServer::waitUntil(
            [&] {
                // Each poll steps one frame, so the number of frames run depends on how fast the
                // server answers.
                frame();
                return condition();
            },
            10000);
    }

    std::unique_ptr<Sandbox> sandbox;
};

TEST_F(SandboxWorld, SignsInAndFindRoomReplicatesTheTableAndTheOwnAvatar)
{
    // A new account through the PIN sign-up, as the login scene makes one.
    const SandboxAccount account = finished(signUpOnSandbox(*sandbox, "919811100001"));
    ASSERT_TRUE(account.error.isEmpty()) << account.error.toStdString();
    Constants::updateAccessToken(account.token);
    const auto profile = finished(UserApi::getProfile());
    ASSERT_TRUE(profile.succ && profile.data) << profile.msg;
    // Has to come before the table is found: without a profile the world does not take an avatar
    // for its own.
    world->updateUserProfile(*profile.data);

    GameControl::start(*world);
    GameControl::connect();
    ASSERT_TRUE(framesUntil([&] { return world->getLoginState() == 2; }));

    // Points practice for six.
    EXPECT_EQ(finished(world->trigger_findRoom("findRoom", 1, 6 * 16, true)), 0);
    ASSERT_TRUE(framesUntil([&] { return world->room && world->avat; }));
    const auto room = std::dynamic_pointer_cast<PointRoom>(world->room);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->type(), 1);
    // 96 = 6 * 16 has its low four bits at zero, which makes it a practice mode.
    EXPECT_EQ(room->mode(), 96);
    EXPECT_EQ(room->t_size(), 6);
    EXPECT_TRUE(room->isPracticeMode());
    EXPECT_EQ(world->avat->uid(), profile.data->uid);
    EXPECT_TRUE(world->isMe(world->avat->id()));
    EXPECT_TRUE(sawEvent("world_create " + std::to_string(room->id())));

    // A second findRoom while seated is refused by the server: -1, and the count is restored.
    EXPECT_EQ(finished(world->trigger_findRoom("findRoom", 1, 6 * 16, true)), -1);
    EXPECT_EQ(world->requestCount(), 0);
}

} // namespace
