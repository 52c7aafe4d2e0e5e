/*
 * Changes the groups of the shared HandModel and raises its updateMasks and updateMenus flags
 * instead of redrawing marks or menus itself. Sorting and best arrangement read the card codes and
 * rebuild every view, while grouping and the mark buttons move existing views between groups.
 */
#include "table/HandArrange.h"

#include "registry/Constants.h"
#include "rules/BestArrangement.h"
#include "rules/CardCode.h"
#include "table/CardViews.h"
#include "table/HandModel.h"
#include "table/MenuView.h"
#include "table/TurnMoves.h"

#include <algorithm>

HandArrange::HandArrange(HandModel& hand, CardViews& views, MenuView& menu, const TurnMoves& turn)
    : _hand(hand)
    , _views(views)
    , _menu(menu)
    , _turn(turn)
{
}

// Every old view goes back to the pool here, so the lists pointing at them are emptied before new
// views are taken. handView is not touched; rearrange clears it beforehand.
void HandArrange::updatePokerViews(const PackList& pokerPacks)
{
    for (auto& group : _hand.pokerViews)
        for (PokerView* view : group)
            _views.release(view);
    _hand.pokerViews.clear();
    _hand.selectedCards.clear();
    for (const auto& codes : pokerPacks) {
        Pack group;
        for (int card : codes)
            group.push_back(_views.handCard(card, _hand.joker));
        // An empty code list makes no group.
        if (!group.empty())
            _hand.pokerViews.push_back(std::move(group));
    }
    _hand.updateMasks = true;
    _menu.sortBtn.show();
    _menu.bestBtn.show();
}

void HandArrange::updateHandCards(std::vector<int> handCards)
{
    updatePokerViews(Constants::rumLib().sortCards(handCards, _hand.joker));
}

void HandArrange::onSortBtnClick()
{
    rearrange([this](std::vector<int> codes) {
        return Constants::rumLib().smartSort(codes, _hand.joker);
    });
}

void HandArrange::onBestBtnClick()
{
    rearrange([this](std::vector<int> codes) { return rules::best(codes, _hand.joker).groups; });
}

// Refused while a drawn card is unconfirmed. The codes are collected and arranged before
// updatePokerViews runs, because that call releases the views they are read from.
void HandArrange::rearrange(const std::function<PackList(std::vector<int>)>& arrange)
{
    if (_turn.heldByUnconfirmedDraw())
        return;
    _hand.selectedCards.clear();
    _hand.handView = nullptr;
    updatePokerViews(arrange(_hand.cardCodes()));
    _hand.updateMenus = true;
}

void HandArrange::onGroupBtnClick()
{
    Pack& selected = _hand.selectedCards;
    if (selected.size() < 2)
        return;
    std::vector<int> codes;
    for (PokerView* view : selected) {
        _hand.removeFromGroup(view);
        codes.push_back(view->value);
    }
    auto& groups = _hand.pokerViews;
    // A selection that forms a valid meld goes to the front of the hand, any other to the end.
    if (Constants::rumLib().getValidCode(codes, _hand.joker) == MeldCode::Invalid)
        groups.push_back(selected);
    else
        groups.insert(groups.begin(), selected);
    selected.clear();
    _hand.updateMasks = true;
    _hand.updateMenus = true;
}

void HandArrange::onMaskLeftBtnClick(const Pack& pack)
{
    auto& groups = _hand.pokerViews;
    // The group is found by comparing its card views in order, so a pack that no longer matches a
    // group exactly is ignored. The first group has no left neighbour to swap with.
    const auto it = std::find(groups.begin(), groups.end(), pack);
    if (it == groups.end() || it == groups.begin())
        return;
    std::iter_swap(it, it - 1);
    _hand.updateMasks = true;
}

void HandArrange::onMaskRightBtnClick(const Pack& pack)
{
    auto& groups = _hand.pokerViews;
    const auto it = std::find(groups.begin(), groups.end(), pack);
    // The last group has no right neighbour, and this check keeps the swap below inside the list.
    if (it == groups.end() || it + 1 == groups.end())
        return;
    std::iter_swap(it, it + 1);
    _hand.updateMasks = true;
}

void HandArrange::onMaskAddBtnClick(const Pack& pack)
{
    // Works only with exactly one selected card, which leaves its old group and is appended to the
    // end of this one.
    if (_hand.selectedCards.size() != 1)
        return;
    auto& groups = _hand.pokerViews;
    const auto it = std::find(groups.begin(), groups.end(), pack);
    if (it == groups.end())
        return;
    const auto groupIndex = it - groups.begin();
    PokerView* card = _hand.selectedCards.front();
    _hand.selectedCards.clear();
    _hand.removeFromGroup(card);
    groups[groupIndex].push_back(card);
    _hand.updateMasks = true;
    _hand.updateMenus = true;
}
