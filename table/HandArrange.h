#pragma once

#include "rules/RumAlgorithm.h"
#include "table/PokerMask.h"

#include <functional>
#include <vector>

class CardViews;
class MenuView;
class TurnMoves;
struct HandModel;

// The hand's groups made and changed as a whole: laid out anew from card codes (a deal, a
// restored arrangement), sorted, arranged into its least-points grouping, the selected cards
// made a group, and the group marks' buttons (a group moved left or right, the selected card
// added to a group).
class HandArrange {
public:
    using Pack = PokerMask::Pack;
    using PackList = RumAlgorithm::PackList;

    HandArrange(HandModel& hand, CardViews& views, MenuView& menu, const TurnMoves& turn);

    // The hand's card views anew, grouped as `pokerPacks`.
    void updatePokerViews(const PackList& pokerPacks);
    // The hand's card views anew, sorted.
    void updateHandCards(std::vector<int> handCards);

    void onSortBtnClick();
    // Arranges the hand into its proven least-points grouping; refused like the sort button.
    void onBestBtnClick();
    void onGroupBtnClick();
    void onMaskLeftBtnClick(const Pack& pack);
    void onMaskRightBtnClick(const Pack& pack);
    void onMaskAddBtnClick(const Pack& pack);

private:
    // Lays the hand out as `arrange` groups its cards, as an arrangement made by hand.
    void rearrange(const std::function<PackList(std::vector<int>)>& arrange);

    HandModel& _hand;
    CardViews& _views;
    MenuView& _menu;
    const TurnMoves& _turn;
};
