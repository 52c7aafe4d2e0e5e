#pragma once

#include "world/EntityRecords.h"

#include <functional>
#include <memory>
#include <vector>

class EntityBase;
class PagesScene;
class RumWorld;

// Passes the player's room triggers to the pages the way the game scene passes them on (what
// each one does to the pages is GamePages' own): the deal's start recorded by the room, the
// finish and declarations, the report, and a series' result. Without `hands` the finish and
// declarations are not passed on, as after a reconnection in the declaration phase.
class TableFeed {
public:
    TableFeed(PagesScene& scene, RumWorld& world, bool hands = true);
    ~TableFeed();
    TableFeed(const TableFeed&) = delete;
    TableFeed& operator=(const TableFeed&) = delete;

    // Called after the pages took the report or the result.
    std::function<void(const std::vector<BattleResult>&)> afterReport;
    std::function<void(const std::vector<BattleResult>&)> afterResult;

private:
    void onCreate(const std::shared_ptr<EntityBase>& entity);

    PagesScene& _scene;
    RumWorld& _world;
    bool _hands;
};
