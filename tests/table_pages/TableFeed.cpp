/*
 * Listens on the event bus for created entities and hooks triggers onto two of them: the player's
 * own avatar, whose start is recorded in the room, and the world's current room, whose later
 * triggers go to the pages. After a report or a result it steps one frame and then calls the
 * test's own hook.
 */
#include "tests/table_pages/TableFeed.h"

#include "registry/Constants.h"
#include "table/pages/GamePages.h"
#include "tests/table_pages/PagesScene.h"
#include "world/GameCodes.h"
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
    // The callback captures this, so the listener must go before the feed does. The one given here
    // is empty: owner and name are what identify the registration.
    Constants::EventBus().Deregister(kCreate, EventListener(this, "feed", {}));
}

void TableFeed::onCreate(const std::shared_ptr<EntityBase>& entity)
{
    if (auto avatar = std::dynamic_pointer_cast<Avatar>(entity)) {
        if (!_world.isMe(avatar->id()))
            return;
        avatar->onTriggerEvent_Avatar_Start(
            "start", [this](const auto& toss, const auto&, const auto& openCards, int joker) {
                // The room is looked up when the deal starts, not when the avatar is created, so
                // the two can be created in either order.
                if (!_world.room)
                    return;
                _world.room->onBattleStart(toss, openCards);
                // The deal's joker as the room's "modify" brings it to a world that merges it.
                _world.room->setProp("joker", joker);
            });
        return;
    }
    auto room = std::dynamic_pointer_cast<RegularRoom>(entity);
    // The world must already hold the room when its creation is posted, otherwise it is ignored
    // here.
    if (!room || room != _world.room)
        return;
    // Each trigger goes to the pages as the game scene passes it on.
    GamePages& pages = *_scene.pages;
    // The pages are bound once, at the room's creation, and must live as long as the room can fire
    // its triggers.
    room->onTriggerEvent_Room_Finish("finish", [this, &pages](int id, const auto& cards, int) {
        if (_hands)
            pages.onUserFinish(id, cards);
    });
    room->onTriggerEvent_Room_Commit("commit", [this, &pages](int id, const auto& cards) {
        if (_hands)
            pages.onUserDeclare(id, cards);
    });
    room->onTriggerEvent_Room_Report("report", [this, &pages](const auto& results) {
        pages.onBattleReport(results);
        _scene.frames(1);
        if (afterReport)
            afterReport(results);
    });
    // The room stores this callback, so a shared pointer captured in it would keep the room alive
    // through itself.
    std::weak_ptr<RegularRoom> weak = room;
    room->onTriggerEvent_Room_Result(
        "result", [this, weak, &pages](const std::vector<BattleResult>& results) {
            const auto room = weak.lock();
            // A Points room has no series to show, but the frame and afterResult still follow.
            if (room && room->type() != GameType::Points)
                pages.onSeriesResult(*room, results);
            _scene.frames(1);
            if (afterResult)
                afterResult(results);
        });
}
