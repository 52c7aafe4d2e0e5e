#pragma once

#include "rules/CardCode.h"

#include <cstddef>

// The meld tests of the rules engine on raw buffers, so that the hot paths (analysis on every
// frame, the sealing passes of the smart sort) test a group without allocating. Groups of more
// than MAX_RUN cards are never a sequence or a set, so callers copy at most MAX_RUN codes into a
// scratch buffer. Functions that take a non-const buffer reorder it.
class MeldCheck {
public:
    static constexpr std::size_t MAX_RUN = 13;

    static bool isWild(int card, int joker) { return CardCode::isWild(card, joker); }
    static bool allWild(const int* cards, std::size_t n, int joker);

    // Pure sequence with the ranks as given (aces as they are coded).
    static bool pure(int* cards, std::size_t n);
    // Sequence in which wild cards fill gaps.
    static bool seq(const int* cards, std::size_t n, int joker);
    // Set with wild cards.
    static bool set(const int* cards, std::size_t n, int joker);

    // The same tests trying aces high and then aces low (rank 1); they test a copy.
    static bool pureAceHighOrLow(const int* cards, std::size_t n);
    static bool seqAceHighOrLow(const int* cards, std::size_t n, int joker);

    // Validity code 0-4 of a group; never changes it.
    static int validCode(const int* cards, std::size_t n, int joker);

    static int cardPoints(int card, int joker);

    static void sortAscending(int* cards, std::size_t n);
    static void acesTo1(int* cards, std::size_t n);
};
