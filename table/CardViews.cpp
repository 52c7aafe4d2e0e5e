/*
 * Hands out card and mark views from three pools that build them from the table's templates. Views
 * are reused, so taking one resets state its last user may have left, and releasing one hides it.
 * The hand model is told when a hand card goes back, so that it does not keep hold of a view that
 * may serve another card next.
 */
#include "table/CardViews.h"

#include "rules/CardCode.h"
#include "table/HandModel.h"

using namespace Qt::StringLiterals;

// The pools' factories read `_table` and `_atlas` through `this`, so those members must outlive
// the pools and the object must stay in place.
CardViews::CardViews(engine::Node table, QString atlas, CardTouchTarget* touches, HandModel& hand,
    MarkButtons buttons)
    : _table(table)
    , _atlas(std::move(atlas))
    , _hand(hand)
    , _cards([this, touches, root = table.child(u"root_card"_s)](int number) {
        engine::Node copy
            = _table.copyTemplate(u"item_card"_s, root, u"card_"_s + QString::number(number));
        return std::make_unique<PokerView>(copy, _atlas, touches);
    })
    , _flying([this](int number) {
        engine::Node copy
            = _table.copyTemplate(u"item_card"_s, _table, u"flying_"_s + QString::number(number));
        copy.setZ(60);
        // No touch target is passed: a card in flight is display only.
        return std::make_unique<PokerView>(copy, _atlas);
    })
    , _marks([this, buttons = std::move(buttons), root = table.child(u"root_mask"_s)](int number) {
        engine::Node copy
            = _table.copyTemplate(u"item_mask"_s, root, u"mask_"_s + QString::number(number));
        auto mask = std::make_unique<PokerMask>(copy);
        mask->onAddEvent(buttons.add);
        mask->onLeftEvent(buttons.left);
        mask->onRightEvent(buttons.right);
        return mask;
    })
{
}

PokerView* CardViews::handCard()
{
    PokerView* view = _cards.take();
    view->node.setPosition(QPointF());
    view->node.setScale(1);
    view->node.setRotation(0);
    view->node.show();
    // The view keeps a position of its own beside the node's, so both go back to the origin.
    view->position = QPointF();
    return view;
}

PokerView* CardViews::handCard(int card, int joker)
{
    PokerView* view = handCard();
    view->updatePokerCard(card, CardCode::isShownWild(card, joker));
    return view;
}

PokerView* CardViews::flyingCard(int card, bool wild)
{
    PokerView* view = _flying.take();
    // Unlike a hand card, position and scale stay as the last flight left them, so the caller has
    // to set both.
    view->node.setRotation(0);
    view->node.show();
    view->updatePokerCard(card, wild);
    return view;
}

PokerMask* CardViews::mark()
{
    PokerMask* mask = _marks.take();
    mask->node.setPosition(QPointF());
    mask->node.show();
    return mask;
}

void CardViews::release(PokerView* view)
{
    // Flying cards are sorted out first, as the hand model has nothing to forget about them.
    if (_flying.owns(view)) {
        if (_flying.release(view))
            view->node.hide();
        return;
    }
    if (!_cards.release(view))
        return;
    view->node.hide();
    _hand.forget(view);
}

void CardViews::release(PokerMask* mask)
{
    if (_marks.release(mask))
        mask->node.hide();
}

unsigned CardViews::lease(const PokerView* view) const
{
    return _flying.owns(view) ? _flying.lease(view) : _cards.lease(view);
}
