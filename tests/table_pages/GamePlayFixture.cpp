/*
 * Seats a player at a sandbox table, with the pages and their feed attached before he sits down
 * and automatic play switched on afterwards.
 */
#include "tests/table_pages/GamePlayFixture.h"

#include "api/GameApi.h"
#include "core/Config.h"
#include "engine/Log.h"

void GamePlayFixture::SetUp()
{
    PlayTest::SetUp();
    engine::Log::instance().setEcho(false);
    const auto config = finished(GameApi::getGameConfig());
    ASSERT_TRUE(config.succ && config.data) << config.msg;
    Config::gameConfig = *config.data;
}

void GamePlayFixture::TearDown()
{
    // The feed was built on the scene and the player's world, and the scene on that world, so they
    // are released in reverse order.
    feed.reset();
    scene.reset();
    player.reset();
    Config::gameConfig = {};
    PlayTest::TearDown();
}

PlayClient& GamePlayFixture::sitDown(int type, int mode, std::int64_t deposit, bool hands)
{
    player = newPlayer("919822001122", deposit);
    if (!player)
        throw std::runtime_error("no player");
    scene = std::make_unique<PagesScene>(player->world());
    feed = std::make_unique<TableFeed>(*scene, player->world(), hands);
    seat(*player, type, mode);
    player->autoPlay = true;
    return *player;
}
