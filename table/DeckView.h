#pragma once

#include "engine/Node.h"
#include "engine/Task.h"
#include "table/PokerView.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The middle of the table: the closed deck, the open pile's top card, the deal's joker card
// lying across under the deck, the finish slot, their glows and the aim marker of a drag.
class DeckView {
public:
    static constexpr double CARD_SCALE = 0.68;

    DeckView(engine::Node tableNode, QString atlas);

    // The room's open pile, bottom first; none without a room.
    static std::vector<int> roomOpenCards();

    void hideGlow();
    void showGrabGlow();
    void showDiscardGlow();
    // The layout during a deal, at once.
    void restoreDeck(const std::vector<int>& openCards, int joker);
    // Between deals: the three cards stacked face down in the centre, mirrored.
    void resetDeck();
    // Shows or hides the stacked cards and the finish slot between deals (the toss lays its
    // cards over them).
    void showStack(bool shown);
    // From the reset layout to the deal layout, animated. The open pile is read when its top is
    // turned up, so that the moves made while the deal is shown are on it.
    engine::Task<> showDeckAnim(std::function<std::vector<int>()> openCards, int joker);
    // The open pile's view shows the top of `openCards`, a back when there is none.
    void showOpenTop(const std::vector<int>& openCards, int joker);

    void showAim(const engine::Node& over);
    void hideAim();

    engine::Node closeDeck;
    std::unique_ptr<PokerView> openDeck;
    std::unique_ptr<PokerView> jokerCard;
    engine::Node finishSlot;
    engine::Node closeBack;
    engine::Node openBack;
    engine::Node closeGlow;
    engine::Node openGlow;
    engine::Node finishGlow;
    engine::Node deckAim;

private:
    static void setShown(engine::Node& node, bool shown);
    bool _aimShown = false;
};
