#pragma once

#include "engine/Node.h"

#include <QPointF>

// The geometry of the player's hand: where each card of the row sits, how far apart the groups
// stand so that the row fits the hand's area, how a lifted card shrinks on its way up, how a card
// follows its target frame by frame, and the hit tests of a point against an element.
struct HandLayout {
    static constexpr int HAND_CARD_NUM = 13;
    static constexpr int POKER_PACK_SPAN = 110;
    static constexpr int POKER_CARD_SPAN = 50;
    static constexpr int SELECT_HEIGHT = 30;
    static constexpr int PACKS_OFFSET_X = 70;

    // The gap after each group that lets `count` cards (the first `cardWidth` wide) in `groups`
    // groups fit an area `areaWidth` wide: POKER_PACK_SPAN while they fit, less when they would
    // not. Only the gaps give way: the cards keep their step.
    static int fittedPackSpan(double areaWidth, double cardWidth, int count, int groups);
    // The x of the row's first card, the row centred with `packSpan` after each group.
    static double rowStart(int count, int groups, int packSpan);
    // The scale of a card held `y` above the hand: full size close to it, smaller further up.
    static double heldScale(double y);
    // Where a card at `now` following `target` is after `dt` seconds: a share of the way each
    // frame, there once it is close.
    static QPointF followStep(QPointF now, QPointF target, double dt);

    // Whether `p` lies on `node` (its scaled size around its position), widened by `threshold`.
    static bool zoneTest(const engine::Node& node, QPointF p, QPointF threshold = {});
};
