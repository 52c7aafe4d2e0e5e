/*
 * Converts between card codes and picture names, where a code is suit * 16 + rank.
 */
#include "ui/CardPicture.h"

#include "rules/CardCode.h"

using namespace Qt::StringLiterals;

namespace CardPicture {

QString name(int card)
{
    if (card == CardCode::FaceDown)
        return u"back"_s;
    const int suit = CardCode::suit(card);
    const int rank = CardCode::rank(card);
    // The printed joker's picture is numbered 15 whatever its rank bits say.
    if (suit == CardCode::JokerSuit)
        return u"joker-"_s + QString::number(rank == 0 ? 15 : rank);
    // Card 37 is 2 * 16 + 5, so its name is "2-5"; an ace is written with its low number.
    return QString::number(suit) + u'-'
        + QString::number(rank == CardCode::Ace ? int(CardCode::AceLow) : rank);
}

int cardOf(const QString& name)
{
    if (name == u"back"_s || name.isEmpty())
        return CardCode::FaceDown;
    // A joker of rank 0 was named "joker-15", so it reads back with rank 15.
    if (name.startsWith(u"joker-"_s))
        return CardCode::JokerSuit * 16 + name.mid(6).toInt();
    const int suit = name.section(u'-', 0, 0).toInt();
    const int rank = name.section(u'-', 1, 1).toInt();
    return suit * 16 + (rank == CardCode::AceLow ? int(CardCode::Ace) : rank);
}

} // namespace CardPicture
