#pragma once

#include "engine/PainterImageProvider.h"

#include <QString>

// The "cards" atlas: the faces "SUIT-RANK", "joker-15" and "back", drawn at 200 x 280 units
// (5:7) unless asked for another size.
//
// Suit index -> symbol: 0 = diamonds (red), 1 = clubs (black), 2 = hearts (red),
// 3 = spades (black); red and black alternate, so neighbouring suits in a sorted hand differ
// in colour. Rank: 1 = ace, 2-10, 11 = jack, 12 = queen, 13 = king.
namespace engine {

QString cardPictureName(int suit, int rank);
void addCardPictures(PainterImageProvider& provider);

} // namespace engine
