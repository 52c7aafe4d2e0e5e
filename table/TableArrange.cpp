// TableView: live reordering while a card is dragged over the hand, sorting, grouping and the
// group marks' buttons.
#include "registry/Constants.h"
#include "rules/BestArrangement.h"
#include "rules/CardCode.h"
#include "table/TableView.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// --- reordering and grouping -------------------------------------------------------------

void TableView::updateCardIndex()
{
    // Needs a card in hand: handView is dereferenced unchecked. The card's drawn x is compared
    // with the slot positions of the others.
    PokerView* dragged = handView;
    const double dx = dragged->node.position().x();
    int targetGroup = -1;
    int targetIndex = -1;
    // The first group that matches wins. Within a group a card whose slot is less than 20 away
    // gives the index; the dragged card itself is passed over.
    for (std::size_t g = 0; g < pokerViews.size() && targetGroup < 0; ++g) {
        const auto& group = pokerViews[g];
        bool contains = false;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (group[i] == dragged) {
                contains = true;
                continue;
            }
            if (std::abs(group[i]->position.x() - dx) < 20) {
                targetGroup = static_cast<int>(g);
                targetIndex = static_cast<int>(i);
                break;
            }
        }
        if (targetGroup >= 0 || contains || group.empty())
            continue;
        // The edge zones apply only to groups the card is not in. With a first slot at 100 and the
        // card at 40, right is 60 and it goes in at index 0; 60 past the last slot it goes to the
        // end.
        const double right = group.front()->position.x() - dx;
        const double left = dx - group.back()->position.x();
        if (right > 0 && right < 80) {
            targetGroup = static_cast<int>(g);
            targetIndex = 0;
        } else if (left > 0 && left < 80) {
            targetGroup = static_cast<int>(g);
            targetIndex = static_cast<int>(group.size());
        }
    }
    if (targetGroup < 0)
        return;
    const auto [fromGroup, fromIndex] = locate(dragged);
    Pack& target = pokerViews[targetGroup];
    if (fromGroup == targetGroup) {
        movePokerCard(target, fromIndex, targetIndex);
    } else {
        // A group emptied here stays in pokerViews, so targetGroup and the reference to target
        // stay valid; the loop above skips empty groups.
        if (fromGroup >= 0)
            pokerViews[fromGroup].erase(pokerViews[fromGroup].begin() + fromIndex);
        // Appended first, then moved into place, so one routine handles both cases. For the end
        // zone both indices are equal and the card stays last.
        target.push_back(dragged);
        movePokerCard(target, static_cast<int>(target.size()) - 1, targetIndex);
    }
    updateMasks = true;
}

// insertIndex is the card's final index, counted after its removal: moving index 0 to 2 in A B C D
// gives B C A D. A bad currentIndex changes nothing, while a bad insertIndex is clamped.
void TableView::movePokerCard(Pack& pokerCards, int currentIndex, int insertIndex)
{
    const int size = static_cast<int>(pokerCards.size());
    if (currentIndex == insertIndex || currentIndex < 0 || currentIndex >= size)
        return;
    insertIndex = std::clamp(insertIndex, 0, size - 1);
    PokerView* card = pokerCards[currentIndex];
    pokerCards.erase(pokerCards.begin() + currentIndex);
    pokerCards.insert(pokerCards.begin() + insertIndex, card);
}

void TableView::onSortBtnClick()
{
    rearrange(
        [this](std::vector<int> codes) { return Constants::rumLib().smartSort(codes, joker); });
}

void TableView::onBestBtnClick()
{
    rearrange([this](std::vector<int> codes) { return rules::best(codes, joker).groups; });
}

// Flattens the groups into one list of codes, lets `arrange` split it anew and rebuilds the views
// from the result. Refused while a draw is unconfirmed.
void TableView::rearrange(const std::function<PackList(std::vector<int>)>& arrange)
{
    if (heldByUnconfirmedDraw())
        return;
    // Both point at views that updatePokerViews is about to release.
    selectedCards.clear();
    handView = nullptr;
    std::vector<int> codes;
    for (const auto& group : pokerViews)
        for (const PokerView* view : group)
            codes.push_back(view->value);
    updatePokerViews(arrange(std::move(codes)));
    updateMenus = true;
}

// Makes one group of the selected cards, in the order of selection; fewer than two do nothing.
void TableView::onGroupBtnClick()
{
    if (selectedCards.size() < 2)
        return;
    std::vector<int> codes;
    for (PokerView* view : selectedCards) {
        removeFromGroup(view);
        codes.push_back(view->value);
    }
    // A valid meld goes in front of the hand, any other group behind it.
    if (Constants::rumLib().getValidCode(codes, joker) == MeldCode::Invalid)
        pokerViews.push_back(selectedCards);
    else
        pokerViews.insert(pokerViews.begin(), selectedCards);
    selectedCards.clear();
    updateMasks = true;
    updateMenus = true;
}

// The group is found by its content, the same views in the same order, so a pack that has changed
// since is ignored. In A B C, moving B left gives B A C.
void TableView::onMaskLeftBtnClick(const Pack& pack)
{
    const auto it = std::find(pokerViews.begin(), pokerViews.end(), pack);
    if (it == pokerViews.end() || it == pokerViews.begin())
        return;
    std::iter_swap(it, it - 1);
    updateMasks = true;
}

void TableView::onMaskRightBtnClick(const Pack& pack)
{
    const auto it = std::find(pokerViews.begin(), pokerViews.end(), pack);
    if (it == pokerViews.end() || it + 1 == pokerViews.end())
        return;
    std::iter_swap(it, it + 1);
    updateMasks = true;
}

// Appends the one selected card to the group; with none or several selected nothing happens.
void TableView::onMaskAddBtnClick(const Pack& pack)
{
    if (selectedCards.size() != 1)
        return;
    const auto it = std::find(pokerViews.begin(), pokerViews.end(), pack);
    if (it == pokerViews.end())
        return;
    const auto groupIndex = it - pokerViews.begin();
    PokerView* card = selectedCards.front();
    selectedCards.clear();
    removeFromGroup(card);
    pokerViews[groupIndex].push_back(card);
    updateMasks = true;
    updateMenus = true;
}
