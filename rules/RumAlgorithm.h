#pragma once

#include "rules/AnalyzeResult.h"
#include "rules/CardCode.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The rules engine of 13-card rummy: card code, meld tests, hand points and automatic
// arrangement. A card code is suit index * 16 + rank (ranks 2-14, ace 14; the printed joker is
// 0x4F; 0 is a face-down card). `joker` is always the deal's joker card: only its rank matters.
// Every operation allows the same code more than once (games use several packs).
class RumAlgorithm {
public:
    static constexpr int VALUE_MASK = 0x0F;
    static constexpr int COLOR_MASK = 0xF0;
    static constexpr std::array<std::int16_t, 53> CARDS
        = { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, //
              18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, //
              34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, //
              50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, //
              79 };

    using CardList = std::vector<int>;
    using PackList = std::vector<std::vector<int>>;
    // Yields a number in 0-99 for the one random choice (`sealJokers`); values outside that
    // range are clamped.
    using RandomSource = std::function<int()>;

    // Uses the process-wide default generator, seeded once per process.
    RumAlgorithm() = default;

    // Gives this instance its own generator with a fixed seed (reproducible arrangements).
    void seedRandom(std::uint32_t seed);
    // Replaces the generator of this instance; an empty source restores the default one.
    void setRandomSource(RandomSource source);

    // Card code and wild test.
    int getCardColor(int card) const { return (card & COLOR_MASK) / 16; }
    int getCardValue(int card) const { return card & VALUE_MASK; }
    bool isWildCard(int card, int joker) const { return CardCode::isWild(card, joker); }
    bool isJokerCard(int card, int joker) const { return isWildCard(card, joker); }
    bool isJokerCards(const CardList& cards, int joker) const;

    // Meld tests.
    bool isPureCards(const CardList& cards) const;
    bool isSeqCards(const CardList& cards, int joker) const;
    bool isSetCards(const CardList& cards, int joker) const;
    CardList& convertAceTo1(CardList& cards) const;
    CardList& convertAceTo14(CardList& cards) const;
    CardList copyList(const CardList& cards) const { return cards; }
    int getValidCode(const CardList& pokerPack, int joker) const;

    // Points.
    int getCardsValueSum(const CardList& cards, int joker) const;
    AnalyzeResult analyzeCards(const PackList& cardPacks, int joker) const;

    // Arrangement. `sortCards` sorts `handCards` ascending and `smartSort` descending, in place.
    PackList sortCards(CardList& handCards, int joker) const;
    PackList smartSort(CardList& handCards, int joker);
    PackList restoreSyncCards(const CardList& handCards, const PackList& syncCards) const;

    // The steps `smartSort` is built from; each changes the lists it is given.
    void pickPureCards(CardList& cards, PackList& pure, CardList& invalid) const;
    void pickPureWait(CardList& cards, PackList& pureWait, CardList& invalid) const;
    void pickJokersFromPureWait(
        PackList& pureWait, CardList& invalid, CardList& jokers, int joker) const;
    void pickJokersFromInvalid(CardList& invalid, CardList& jokers, int joker) const;
    void pickSeqCards(PackList& seq, PackList& pureWait, CardList& jokers, int joker) const;
    void pickSetCards(
        PackList& set, PackList& setWait, CardList& invalid, CardList& jokers, int joker) const;
    void sealPureCards(PackList& pure, CardList& invalid) const;
    void sealSeqCards(PackList& seq, CardList& invalid, int joker) const;
    void pickJokersFromPure(PackList& pure, CardList& jokers, int joker) const;
    void sealJokers(PackList& pure, PackList& seq, PackList& set, CardList& jokers);

private:
    int drawPercent();

    // The smart sort's working lists, kept for their room between calls.
    struct SortLists {
        std::array<CardList, 4> buckets;
        CardList jokers;
        CardList run;
        CardList invalid;
        PackList pure;
        PackList pureWait;
        PackList seq;
        PackList set;
        PackList setWait;
    };

    RandomSource _random; // empty: the process-wide default generator
    SortLists _sortLists;
};
