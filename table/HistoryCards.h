#pragma once

#include "engine/Node.h"

#include <memory>
#include <vector>

class PokerView;
class RegularRoom;

// The open-card history panel: the open pile of the room, oldest first, shown and hidden by the
// history button. Card views are copies of its "history_item_card" template, made as needed.
class HistoryCards {
public:
    // `panel` is the panel, `content` the scrolled content that holds the cards.
    HistoryCards(engine::Node panel, engine::Node content);
    ~HistoryCards();

    // Hides a shown panel; else shows it with the room's open pile (nothing without a room).
    void toggle(const RegularRoom* room);

private:
    engine::Node _panel;
    engine::Node _content;
    std::vector<std::unique_ptr<PokerView>> _cards;
};
