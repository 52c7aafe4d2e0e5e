// The hub connection cut or stalled in the middle of a deal, through a TCP proxy between the
// client and the real hub: the world reconnects by itself, signs in again and is back at the
// same table with the same hand, and the deal plays on to its report.
#include "core/Config.h"
#include "sandbox/GameServer.h"
#include "tests/play/PlayTest.h"
#include "tests/play/TcpProxy.h"

#include <QUrl>
#include <gmock/gmock.h>

namespace {

std::vector<int> sorted(std::vector<int> cards)
{
    std::sort(cards.begin(), cards.end());
    return cards;
}

struct Fault {
    const char* name;
    bool stall; // bytes held on a dead route, else the connection reset
};

class HubCutTest : public PlayTest, public ::testing::WithParamInterface<Fault> {
protected:
    // The hub pings often, so that a client notices a silent route within a second.
    void tune(SandboxSettings& s) override { s.pingInterval = 0.1; }
};

TEST_P(HubCutTest, TheWorldIsBackAtTheSameTableWithTheSameHand)
{
    auto signedUp = newPlayer("919822600001");
    ASSERT_TRUE(signedUp);
    TcpProxy proxy(static_cast<quint16>(QUrl(sandbox->origin()).port()));
    Config::battleNode = "http://127.0.0.1:" + std::to_string(proxy.port());
    WorldOptions options;
    options.hub.serverTimeout = std::chrono::milliseconds(1000);
    std::vector<std::string> hubLog;
    options.hub.logSink = [&hubLog](const std::string& line) { hubLog.push_back(line); };
    auto player = std::make_unique<PlayClient>(
        sandbox.get(), signedUp->token(), signedUp->uid(), PlayClient::Plays, options);
    seat(*player, 1, 96);
    player->autoPlay = true;
    RumWorld& world = player->world();
    // Mid-deal, his draw and discard made; the bots are to play.
    ASSERT_TRUE(playUntil({ player.get() }, [&] {
        return player->idle() && player->moves >= 2 && world.room && world.room->state() == 2
            && !world.isMeTurn() && world.avat && world.avat->cards().size() == 13;
    }));
    player->autoPlay = false;
    const std::vector<int> hand = sorted(world.avat->cards());
    const int avatarId = player->avatarId;
    const int connections = proxy.accepted();

    if (GetParam().stall)
        proxy.stallAll();
    else
        proxy.cutAll();
    // A new connection (negotiation and socket), signed in again: the whole table comes back.
    ASSERT_TRUE(playUntil({ player.get() }, [&] {
        return proxy.accepted() > connections && player->idle() && world.getLoginState() == 2
            && world.room && world.avat;
    }));
    EXPECT_EQ(player->signIns, 1);
    // The first attempt gets through: its negotiation does not reuse an HTTP connection kept
    // from before, which a stalled route holds too.
    EXPECT_THAT(hubLog, ::testing::Not(::testing::Contains(::testing::HasSubstr("attempt 1"))))
        << ::testing::PrintToString(hubLog);
    EXPECT_EQ(world.avat->id(), avatarId);
    EXPECT_EQ(world.room->state(), 2);
    EXPECT_EQ(sorted(world.avat->cards()), hand);

    player->autoPlay = true;
    ASSERT_TRUE(playUntil({ player.get() }, [&] { return !player->deals.empty(); }));
    EXPECT_THAT(player->faults, ::testing::IsEmpty());
    EXPECT_THAT(player->refused, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Faults, HubCutTest,
    ::testing::Values(Fault { "connectionReset", false }, Fault { "routeStalled", true }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
