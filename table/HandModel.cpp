/*
 * Finds, moves and counts the card views in the hand's groups, and packs their codes into lists
 * for others to use. Views are matched by pointer, and no function here deletes one. Edits touch
 * only the groups, the selection and handView, so a caller that needs a redraw or a sync must
 * raise updateMasks or updateMenus itself. finishTest passes the packed groups to the rules
 * library, syncCards to the server.
 */
#include "table/HandModel.h"

#include "registry/Constants.h"
#include "rules/CardCode.h"
#include "world/RumWorld.h"

#include <algorithm>

std::pair<int, int> HandModel::locate(const PokerView* view) const
{
    for (std::size_t g = 0; g < pokerViews.size(); ++g) {
        const auto& group = pokerViews[g];
        const auto it = std::find(group.begin(), group.end(), view);
        if (it != group.end())
            return { static_cast<int>(g), static_cast<int>(it - group.begin()) };
    }
    return { -1, -1 };
}

void HandModel::removeFromGroup(PokerView* view)
{
    // A view in no group gives g = -1 and nothing is removed. A group emptied here stays in
    // pokerViews, so group indices hold; groupCount, packCodes and syncCards pass over it.
    const auto [g, i] = locate(view);
    if (g >= 0)
        pokerViews[g].erase(pokerViews[g].begin() + i);
}

void HandModel::appendAsLastGroup(PokerView* view)
{
    pokerViews.push_back({ view });
}

bool HandModel::isSelected(const PokerView* view) const
{
    return std::find(selectedCards.begin(), selectedCards.end(), view) != selectedCards.end();
}

void HandModel::deselect(const PokerView* view)
{
    std::erase(selectedCards, view);
}

void HandModel::forget(const PokerView* view)
{
    // Both references must go, or the selection or the finger would still act on a view that the
    // pool may hand out for another card.
    deselect(view);
    if (handView == view)
        handView = nullptr;
}

int HandModel::pokerCardCount() const
{
    int count = 0;
    for (const auto& group : pokerViews)
        count += static_cast<int>(group.size());
    return count;
}

int HandModel::groupCount() const
{
    return static_cast<int>(std::count_if(
        pokerViews.begin(), pokerViews.end(), [](const Pack& group) { return !group.empty(); }));
}

HandModel::PackList HandModel::packCodes(const PokerView* except) const
{
    PackList packs;
    for (const auto& group : pokerViews) {
        std::vector<int> codes;
        for (const PokerView* view : group)
            if (view != except)
                codes.push_back(view->value);
        // A group left with no codes is dropped: groups {5} and {7, 8} without the view of 5 give
        // just {7, 8}.
        if (!codes.empty())
            packs.push_back(std::move(codes));
    }
    return packs;
}

std::vector<int> HandModel::cardCodes() const
{
    std::vector<int> codes;
    for (const auto& group : pokerViews)
        for (const PokerView* view : group)
            codes.push_back(view->value);
    return codes;
}

AnalyzeResult HandModel::finishTest(const PokerView* pokerView) const
{
    // With null no view is left out and the whole hand is counted.
    return Constants::rumLib().analyzeCards(packCodes(pokerView), joker);
}

void HandModel::syncCards() const
{
    PackList packs;
    for (const auto& group : pokerViews) {
        std::vector<int> codes;
        // A drawn card the server has not named yet is not part of the arrangement it holds.
        for (const PokerView* view : group)
            if (view->value != CardCode::FaceDown)
                codes.push_back(view->value);
        if (!codes.empty())
            packs.push_back(std::move(codes));
    }
    if (packs.empty())
        return;
    // Not awaited: the outcome is not examined; the next change syncs again.
    Constants::world().triggerSilent("sync2", std::move(packs));
}
