/*
 * Builds card labels from codes, the list functions resting on the single-card one: cards are
 * joined by spaces and each group is put in brackets.
 */
#include "autoplay/CardNames.h"

#include "rules/CardCode.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace autoplay {

QString cardName(int code)
{
    if (code == CardCode::FaceDown)
        return u"a face-down card"_s;
    if (CardCode::isPrintedJoker(code))
        return u"printed joker"_s;
    static const QString suits[] = { u"♦"_s, u"♣"_s, u"♥"_s, u"♠"_s };
    // The mask keeps the index within the four suits: a suit value of 5 would give 1, a club.
    const int suit = CardCode::suit(code) & 3;
    const int rank = CardCode::rank(code);
    QString face;
    switch (rank) {
    case CardCode::Jack:
        face = u"J"_s;
        break;
    case CardCode::Queen:
        face = u"Q"_s;
        break;
    case CardCode::King:
        face = u"K"_s;
        break;
    case CardCode::Ace:
    // Both ace ranks print as A, so the label does not tell them apart.
    case CardCode::AceLow:
        face = u"A"_s;
        break;
    default:
        face = QString::number(rank);
    }
    return face + suits[suit];
}

QString cardNames(const std::vector<int>& codes)
{
    QStringList names;
    for (const int code : codes)
        names.append(cardName(code));
    return names.join(u' ');
}

// Two groups come out as [7♥ 8♥] [K♠], and an empty group as [].
QString groupNames(const std::vector<std::vector<int>>& groups)
{
    QStringList parts;
    for (const auto& group : groups)
        parts.append(u'[' + cardNames(group) + u']');
    return parts.join(u' ');
}

} // namespace autoplay
