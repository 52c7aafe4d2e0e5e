#pragma once

#include "engine/Node.h"
#include "rules/RumAlgorithm.h"
#include "table/PokerMask.h"

#include <QString>
#include <vector>

class CardViews;

// The coloured mark over each group of the hand (its meld label and points, the buttons that
// move it or add the selected card to it) and the hand's points on the player's seat.
class GroupMarks {
public:
    using Pack = PokerMask::Pack;

    // `scoreText` is the seat's "label_score/text_value".
    GroupMarks(CardViews& views, engine::Node scoreText);

    // Marks each non-empty group of `groups`, laid out with `packSpan` after each group, and
    // shows the hand's points; returns the hand as the rules count it.
    AnalyzeResult update(const std::vector<Pack>& groups, int joker, int packSpan);
    // The add button on every group but the one holding `selected`.
    void showAddButtons(const PokerView* selected);
    void hideAddButtons();
    // Takes every mark back and clears the points.
    void reset();

    std::vector<PokerMask*> pokerMasks; // in the order of the groups

private:
    CardViews& _views;
    engine::Node _scoreText;
    QString _scoreShown;
};
