#pragma once

// The card code: suit index * 16 + rank (ranks 2-14, ace 14). Suit 4 holds the printed joker
// (0x4F); 0 is a face-down card. A card is wild when it has the rank of the deal's joker card
// or is a printed joker.
namespace CardCode {

inline constexpr int FaceDown = 0;
inline constexpr int JokerSuit = 4;
inline constexpr int PrintedJoker = 0x4F;
inline constexpr int RankMask = 0x0F;
inline constexpr int SuitMask = 0xF0;

// Ranks with a face; the ace counts 14 in a hand and 1 when it is played low.
enum Rank : int { AceLow = 1, Jack = 11, Queen = 12, King = 13, Ace = 14 };

constexpr int suit(int card)
{
    return (card & SuitMask) / 16;
}
constexpr int rank(int card)
{
    return card & RankMask;
}
constexpr bool isPrintedJoker(int card)
{
    return (card & SuitMask) == JokerSuit * 16;
}
constexpr bool isWild(int card, int joker)
{
    return rank(card) == rank(joker) || isPrintedJoker(card);
}
// A wild card the table shows face up: a face-down card is never marked.
constexpr bool isShownWild(int card, int joker)
{
    return card != FaceDown && isWild(card, joker);
}

} // namespace CardCode

// The validity code of one group of a hand (`CardsPack::code`).
namespace MeldCode {
enum : int { Jokers = 0, Pure = 1, Sequence = 2, Set = 3, Invalid = 4 };
} // namespace MeldCode
