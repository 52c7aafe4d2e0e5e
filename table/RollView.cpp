/*
 * Turns the list's scroll position into a picked item, whose node and text update() stores in
 * current and data while it scales the items to match.
 */
#include "table/RollView.h"

#include "engine/Tween.h"

#include <cmath>

using namespace Qt::StringLiterals;

RollView::RollView(engine::Node scroll_, engine::Node content_, double itemHeight)
    : scroll(scroll_)
    , height(itemHeight)
    , content(content_)
{
}

void RollView::update()
{
    const std::vector<engine::Node> items = content.children();
    if (items.size() < 4 || height <= 0)
        return;
    // Counts from 1: with a height of 40 and scrollY at 85, floor(2.125) + 1 picks item 3.
    index = static_cast<int>(std::floor(scroll.scrollY() / height)) + 1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::Node& item = items[i];
        const bool picked = static_cast<int>(i) + 1 == index;
        const double scale = picked ? 1.2 : 1.0;
        if (picked) {
            current = item;
            const engine::Node label = item.find(u"Text"_s);
            data = label ? label.text() : item.text();
        }
        // Items already at their size start no new tween.
        if (std::abs(item.scale() - scale) > 1e-6)
            engine::scaleTo(item, scale, 0.01);
    }
}
