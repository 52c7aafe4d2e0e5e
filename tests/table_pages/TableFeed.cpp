#include "tests/table_pages/TableFeed.h"

#include "registry/Constants.h"
#include "table/GameScene.h"
#include "table/pages/ResultPage.h"
#include "table/pages/TotalPage.h"
#include "tests/table_pages/PagesScene.h"
#include "world/RumWorld.h"

#include <any>

namespace {

const QString kCreate = QStringLiteral("world_create");

} // namespace

TableFeed::TableFeed(PagesScene& scene, RumWorld& world, bool hands)
    : _scene(scene)
    , _world(world)
    , _hands(hands)
{
    Constants::EventBus().Register(kCreate, EventListener(this, "feed", [this](const std::any& e) {
        onCreate(std::any_cast<std::shared_ptr<EntityBase>>(e));
    }));
}

TableFeed::~TableFeed()
{
    Constants::EventBus().Deregister(kCreate, EventListener(this, "feed", {}));
}

void TableFeed::onCreate(const std::shared_ptr<EntityBase>& entity)
{
    if (auto avatar = std::dynamic_pointer_cast<Avatar>(entity)) {
        if (!_world.isMe(avatar->id()))
            return;
        avatar->onTriggerEvent_Avatar_Start(
            "start", [this](const auto& toss, const auto&, const auto& openCards, int joker) {
                if (!_world.room)
                    return;
                _world.room->onBattleStart(toss, openCards);
                // The deal's joker as the room's "modify" brings it to a world that merges it.
                _world.room->setProp("joker", joker);
            });
        return;
    }
    auto room = std::dynamic_pointer_cast<RegularRoom>(entity);
    if (!room || room != _world.room)
        return;
    ResultPage& result = *_scene.pages->resultPage;
    room->onTriggerEvent_Room_Finish("finish", [this, &result](int id, const auto& cards, int) {
        if (_hands)
            result.onUserFinish(id, cards);
    });
    room->onTriggerEvent_Room_Commit("commit", [this, &result](int id, const auto& cards) {
        if (_hands)
            result.onUserCommit(id, cards);
    });
    room->onTriggerEvent_Room_Report("report", [this, &result](const auto& results) {
        result.onBattleReport(results);
        if (!result.isOpen())
            result.showCurrentDeal();
        _scene.frames(1);
        if (afterReport)
            afterReport(results);
    });
    std::weak_ptr<RegularRoom> weak = room;
    room->onTriggerEvent_Room_Result(
        "result", [this, weak](const std::vector<BattleResult>& results) {
            // The scene's own standings; the page opens when the player continues (onContinue).
            const auto room = weak.lock();
            if (room && room->type() != 1)
                _scene.pages->totalPage->bindViewData(GameScene::seriesStandings(*room, results));
            _scene.frames(1);
            if (afterResult)
                afterResult(results);
        });
}
