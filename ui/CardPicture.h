#pragma once

#include <QString>

// The name of a card's picture in the card atlas ("2-1", "joker-15", "back") and back: what the
// table, the result sheets and the review show, and what the screen readers read.
namespace CardPicture {

QString name(int card);
// The card a picture shows; 0 (face down) for the back and for no picture.
int cardOf(const QString& name);

} // namespace CardPicture
