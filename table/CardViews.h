#pragma once

#include "engine/Node.h"
#include "table/CardTouchTarget.h"
#include "table/PokerMask.h"
#include "table/PokerView.h"
#include "table/ViewPool.h"

#include <QString>

struct HandModel;

// Every card and group-mark view of the player's side of the table, each kind from a pool made
// once from the table's templates: the hand's cards (under "root_card", their touches going to
// the table), the cards in flight between the seats and the piles (over the table) and the group
// marks (under "root_mask"). A flow that kept a view across a wait compares the lease it was
// given with `lease(view)` and leaves a view that has since gone to someone else be.
class CardViews {
public:
    using Pack = PokerMask::Pack;
    using PackCallback = PokerMask::PackCallback;
    // What the marks' add, left and right buttons do with their group.
    struct MarkButtons {
        PackCallback add;
        PackCallback left;
        PackCallback right;
    };

    // `table` is "view_table"; a hand card released is forgotten by `hand`.
    CardViews(engine::Node table, QString atlas, CardTouchTarget* touches, HandModel& hand,
        MarkButtons buttons);

    // A hand card at the origin, upright, full size and shown.
    PokerView* handCard();
    // A hand card showing `card`, marked wild by `joker`.
    PokerView* handCard(int card, int joker);
    PokerView* flyingCard(int card, bool wild);
    PokerMask* mark();

    // Hides a card of either kind and takes it back; a hand card leaves the selection and the
    // finger. Nothing for a view not out on lease (or null).
    void release(PokerView* view);
    void release(PokerMask* mask);
    unsigned lease(const PokerView* view) const;

private:
    engine::Node _table;
    QString _atlas;
    HandModel& _hand;
    ViewPool<PokerView> _cards;
    ViewPool<PokerView> _flying;
    ViewPool<PokerMask> _marks;
};
