#pragma once

#include "engine/Node.h"
#include "engine/Task.h"
#include "table/PokerView.h"
#include "world/EntityRecords.h"

#include <QPointF>
#include <array>
#include <memory>
#include <vector>

class SeatView;

// The toss layer: every player's toss card flies from the deck to that player, then the winner
// (the first entry) is named and highlighted.
class TossView {
public:
    static const std::array<QPointF, 6> CARD_LOCATIONS;

    TossView(engine::Node node, QString atlas, SeatView* seatView);

    engine::Task<> showTossAnim(std::vector<TossItem> toss);

    engine::Node node;
    SeatView* seatView;
    engine::Node tossToast;
    engine::Node glowIcon;
    std::vector<std::unique_ptr<PokerView>> pokerCards;
    QString pokerAtlas;
};
