#pragma once

#include "engine/Node.h"

#include <QColor>
#include <functional>
#include <vector>

// The preset amount buttons of the deposit and withdrawal forms: a copy of the page's template
// "item" per amount (whole rupees) under the holder, its label "count" the amount as money; the
// chosen one shows its mark "select" and its label in the chosen colour.
class PresetAmounts {
public:
    struct Colours {
        QColor normal;
        QColor chosen;
    };
    // `picked(button, amount)` runs when a preset is tapped.
    using Picked = std::function<void(engine::Node button, int amount)>;

    PresetAmounts(const engine::Node& page, engine::Node holder, const std::vector<int>& amounts,
        Colours colours, const Picked& picked);

    // Marks `button` alone as the chosen preset.
    void choose(const engine::Node& button);
    // No preset is chosen.
    void clear();

    engine::Node holder;
    std::vector<engine::Node> buttons;

private:
    Colours _colours;
};
