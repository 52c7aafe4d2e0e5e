#pragma once

#include "engine/InputItem.h"
#include "engine/Node.h"

// What receives the touches of the hand's cards (the table). Display-only cards have none.
class CardTouchTarget {
public:
    virtual ~CardTouchTarget() = default;
    // Runs before onTouchStart when a card is pressed; `hit` is the pressed card's node.
    virtual void onCardTouchStart(const engine::Node& hit, const engine::PointerEvent& data) = 0;
    virtual void onTouchStart(const engine::PointerEvent& data) = 0;
    virtual void onTouchMove(const engine::PointerEvent& data) = 0;
    virtual void onTouchEnd(const engine::PointerEvent& data) = 0;
};
