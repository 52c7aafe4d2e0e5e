#pragma once

#include "rules/RumAlgorithm.h"
#include "table/PokerView.h"

#include <QPointF>
#include <optional>
#include <utility>
#include <vector>

// The player's hand as the table holds it: the card views in their groups in display order,
// the selection, the card under the finger, the hand's points as last counted, and what the
// next frame has to redo. The table's parts share it; the server's copy follows by `syncCards`.
struct HandModel {
    using Pack = std::vector<PokerView*>;
    using PackList = RumAlgorithm::PackList;

    int joker = 0; // the deal's wild card
    std::vector<Pack> pokerViews;
    Pack selectedCards;
    PokerView* handView = nullptr; // the card under the finger
    QPointF handPosition; // the finger in the table's space; null while no finger is down
    bool canAction = false; // a draw may start
    bool updateMasks = false; // the marks, the points and the sync are due next frame
    bool updateMenus = false; // the action buttons are due next frame
    std::optional<AnalyzeResult> testResult;

    // The group holding the card and its index there, or (-1, -1).
    std::pair<int, int> locate(const PokerView* view) const;
    void removeFromGroup(PokerView* view);
    void appendAsLastGroup(PokerView* view);
    bool isSelected(const PokerView* view) const;
    void deselect(const PokerView* view);
    // A view handed back to its pool: neither selected nor held any more.
    void forget(const PokerView* view);

    int pokerCardCount() const;
    int groupCount() const;
    // The codes of the non-empty groups in display order, leaving out `except`.
    PackList packCodes(const PokerView* except = nullptr) const;
    // Every card's code in display order.
    std::vector<int> cardCodes() const;
    // The hand's points with `pokerView` taken out (as it would be finished with).
    AnalyzeResult finishTest(const PokerView* pokerView) const;
    // Sends the arrangement to the server, without a drawn card it has not named yet.
    void syncCards() const;
};
