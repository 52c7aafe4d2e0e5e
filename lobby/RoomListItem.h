#pragma once

#include "core/GameConfig.h"
#include "engine/Flows.h"
#include "engine/Node.h"

#include <QStringList>

// One row of the room list: variant, table size, stake, prize or minimum entry, players online,
// and a play, play-again or add-cash button for the player's balance.
class RoomListItem {
public:
    explicit RoomListItem(engine::Node node);

    static QStringList elementPaths();

    // Fills the row for the room `data` of the variant `currentType`; `lastMode` is the room the
    // player last played in that variant and `index` the row's position in the list.
    void bindViewData(const IRoomConfig& data, int currentType, int lastMode, int index);
    // "btn_play" and "btn_rePlay": asks the game server for a seat in this room.
    void onPalyBtnClick();
    // "btn_addCash": the deposit page.
    void onAddCashClick();

    engine::Node node;
    engine::Node gametype;
    engine::Node playerNum;
    engine::Node point;
    engine::Node minEntry;
    engine::Node totalNum;
    engine::Node play;
    engine::Node rePlay;
    engine::Node addCash;
    IRoomConfig roomData;
    int currentType = 0;

private:
    engine::Task<> findRoom();

    engine::Flows _flows { QStringLiteral("RoomListItem") };
};

// The persisted key holding the last room played of a variant (1 Points, 2 Pool, 3 Deals).
QString lastPlayKey(int type);
