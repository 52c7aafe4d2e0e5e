#pragma once

#include "engine/Node.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

// The payment-way buttons of the deposit and withdrawal forms: the children of "ways", each
// named after its way as the server names it, with a mark "check" on the chosen one. Ways are
// counted from 1 in child order; 0 is none.
class WayChoice {
public:
    explicit WayChoice(engine::Node ways);

    // `picked(position)` runs when a way is tapped.
    void onPick(const std::function<void(int position)>& picked);
    // Shows the ways named in `offered` and hides the others with every mark; returns the first
    // shown way, or 0 when none is offered.
    int offer(const std::vector<std::string>& offered);
    // Shows the mark of the way at `position` alone.
    void mark(int position);

    int positionOf(const QString& name) const;
    QString nameAt(int position) const;

    engine::Node node;
    std::vector<engine::Node> buttons;
};
