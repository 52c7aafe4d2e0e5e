#pragma once

#include "engine/Node.h"

class RegularRoom;

// The room panel of the top bar: room id, name, entry fee and prizes (first and second place
// shown on a tap when there is more than one prize).
class RoomInfoView {
public:
    explicit RoomInfoView(engine::Node node);

    void bindViewData(const RegularRoom& room);
    void onPrizeClick();

    engine::Node node;
    engine::Node roomIdText;
    engine::Node nameText;
    engine::Node prizeNode;
    engine::Node feeText;
    engine::Node prizeText;
    engine::Node moreIcon;
    engine::Node rankNode;
    engine::Node no1Text;
    engine::Node no2Text;

private:
    bool _toggles = false;
};
