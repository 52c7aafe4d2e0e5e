#pragma once

#include "tests/play/PlayTest.h"
#include "tests/table_pages/PagesScene.h"
#include "tests/table_pages/TableFeed.h"

#include <memory>

// Whole games against the sandbox's bots with the pages on the player's world, fed by the
// room's triggers. The server's room configuration is the client's.
class GamePlayFixture : public PlayTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A player with the pages on his world; `hands` as TableFeed takes it.
    PlayClient& sitDown(int type, int mode, std::int64_t deposit, bool hands = true);

    std::unique_ptr<PlayClient> player;
    std::unique_ptr<PagesScene> scene;
    std::unique_ptr<TableFeed> feed;
};
