#include "autoplay/CardNames.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace autoplay {

QString cardName(int code)
{
    if (code == 0)
        return u"a face-down card"_s;
    if ((code & 0xF0) == 0x40)
        return u"printed joker"_s;
    static const QString suits[] = { u"♦"_s, u"♣"_s, u"♥"_s, u"♠"_s };
    const int suit = (code >> 4) & 3;
    const int rank = code & 0x0F;
    QString face;
    switch (rank) {
    case 11:
        face = u"J"_s;
        break;
    case 12:
        face = u"Q"_s;
        break;
    case 13:
        face = u"K"_s;
        break;
    case 14:
    case 1:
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

QString groupNames(const std::vector<std::vector<int>>& groups)
{
    QStringList parts;
    for (const auto& group : groups)
        parts.append(u'[' + cardNames(group) + u']');
    return parts.join(u' ');
}

} // namespace autoplay
