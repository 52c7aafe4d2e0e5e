#pragma once

#include <algorithm>
#include <string>
#include <vector>

// Readable card codes for the rules tests: c(suit, rank), ranks 2-14 (J 11, Q 12, K 13, A 14).
constexpr int J = 11;
constexpr int Q = 12;
constexpr int K = 13;
constexpr int A = 14;
constexpr int PJ = 0x4F; // printed joker
constexpr int NO_WILD = 0x4F; // joker card that makes only printed jokers wild

constexpr int c(int suit, int rank)
{
    return suit * 16 + rank;
}

// "7s2" style names (rank then suit index); "PJ" for the printed joker.
inline std::string cardName(int card)
{
    if (card == PJ)
        return "PJ";
    static const char* const ranks[]
        = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K", "A", "F" };
    return std::string(ranks[card & 0x0F]) + "s" + std::to_string((card & 0xF0) >> 4);
}

inline std::string groupName(const std::vector<int>& cards)
{
    std::string text = "[";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i)
            text += ' ';
        text += cardName(cards[i]);
    }
    text += ']';
    return text;
}

inline std::string packsName(const std::vector<std::vector<int>>& packs)
{
    std::string text;
    for (const auto& group : packs)
        text += groupName(group);
    return text;
}

// The cards in increasing code order.
inline std::vector<int> sorted(std::vector<int> cards)
{
    std::sort(cards.begin(), cards.end());
    return cards;
}

// Every card of the groups, group after group.
inline std::vector<int> flatten(const std::vector<std::vector<int>>& packs)
{
    std::vector<int> cards;
    for (const auto& group : packs)
        cards.insert(cards.end(), group.begin(), group.end());
    return cards;
}
