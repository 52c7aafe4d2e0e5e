/*
 * Starts the move and the scaling together with one duration, so both end at once.
 */
#include "table/CardFlight.h"

#include "engine/Tween.h"
#include "table/DeckView.h"
#include "table/PokerView.h"

void CardFlight::toPile(PokerView* view, QPointF target)
{
    view->setOrder(100);
    engine::moveTo(view->node, target, kSeconds);
    engine::scaleTo(view->node, DeckView::CARD_SCALE, kSeconds);
}
