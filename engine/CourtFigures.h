#pragma once

#include <QPainter>

// The picture of a court card (rank 11 jack, 12 queen, 13 king) inside its corner indices, in
// the card's 200 x 280 units: a framed panel with the figure drawn twice, the lower half the
// upper turned about the centre. King with crown and sword, queen with crown and flower, jack
// with a plumed cap; the robes change colour from suit to suit. The painter's device is the
// card's picture, the card filling it.
namespace engine {

void drawCourtFigure(QPainter& p, int suit, int rank);

} // namespace engine
