#pragma once

#include "engine/Node.h"

#include <QColor>
#include <array>

class EventBus;

// The state of the button bar: the buttons enabled or covered, the drop button's score, and
// the card block with the switch-table button after a drop or being out.
class MenuView {
public:
    // `menuNode` is the button bar, `tableNode` the table ("block_card", "btn_switch"); the
    // history button "btn_open" is the table's sibling.
    MenuView(engine::Node menuNode, engine::Node tableNode, EventBus& bus);

    void onMeStateChange(int battleState);
    // Covers drop, group, discard and finish: mask shown, not clickable, grey text.
    void resetMenu();
    // The drop button's text, with the drop score once the hand is dealt.
    void loadDropScore(bool dealt);
    // Uncovers a button: mask hidden, clickable, white text.
    void enableButton(engine::Node button);
    static bool isEnabled(const engine::Node& button);

    // Grey and white.
    static const std::array<QColor, 2> VALID_COLOR;

    engine::Node sortBtn;
    // Beside sort: the hand's least-points arrangement. Shown and hidden with sort.
    engine::Node bestBtn;
    engine::Node dropBtn;
    engine::Node discardBtn;
    engine::Node finishBtn;
    engine::Node groupBtn;
    engine::Node openBtn;
    engine::Node cardBlock;
    engine::Node blockText;
    engine::Node switchBtn;

private:
    void setButton(engine::Node button, bool enabled);
};
