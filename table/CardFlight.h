#pragma once

#include <QPointF>

class PokerView;

// The flights of single cards across the table: a draw to the hand or a seat, a discard or a
// finish to its pile.
namespace CardFlight {

constexpr double kSeconds = 0.3; // one flight

// Flies `view` over the others to `target` (in its parent's space), shrinking it to the piles'
// size.
void toPile(PokerView* view, QPointF target);

} // namespace CardFlight
