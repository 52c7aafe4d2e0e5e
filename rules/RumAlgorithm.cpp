#include "rules/RumAlgorithm.h"

#include "rules/MeldBuilder.h"
#include "rules/MeldCheck.h"

#include <algorithm>
#include <random>

namespace {

constexpr int SUITS = 4;
constexpr int PRINTED_JOKER_SUIT = 4;

int uniformPercent(std::mt19937& engine)
{
    return std::uniform_int_distribution<int>(0, 99)(engine);
}

// Suit bucket of a card; codes that are not cards of the table go with the printed jokers.
int suitBucket(int card)
{
    return std::min((card & RumAlgorithm::COLOR_MASK) / 16, PRINTED_JOKER_SUIT);
}

// Copies a group of at most MeldCheck::MAX_RUN cards into `buffer`; false when it is longer.
bool copyShort(const std::vector<int>& cards, int* buffer)
{
    if (cards.size() > MeldCheck::MAX_RUN)
        return false;
    std::copy(cards.begin(), cards.end(), buffer);
    return true;
}

// Orders the pairs by their points, highest first, keeping the order of equal ones (a stable
// insertion sort: there are a few pairs, and std::stable_sort would allocate).
void sortByValue(RumAlgorithm::PackList& pairs, int joker)
{
    const auto points = [joker](const std::vector<int>& cards) {
        int sum = 0;
        for (const int card : cards)
            sum += MeldCheck::cardPoints(card, joker);
        return sum;
    };
    for (std::size_t i = 1; i < pairs.size(); ++i) {
        const int value = points(pairs[i]);
        std::size_t j = i;
        while (j > 0 && points(pairs[j - 1]) < value)
            --j;
        std::rotate(pairs.begin() + static_cast<std::ptrdiff_t>(j),
            pairs.begin() + static_cast<std::ptrdiff_t>(i),
            pairs.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

// Appends the single cards sorted ascending and by suit bucket (printed jokers last): a group
// for each bucket of two or more cards, then one group of the cards alone in their bucket.
void appendBySuit(std::vector<int>& cards, RumAlgorithm::PackList& result)
{
    std::sort(cards.begin(), cards.end());
    std::vector<int> lone;
    for (int suit = 0; suit <= PRINTED_JOKER_SUIT; ++suit) {
        const auto count = static_cast<std::size_t>(std::count_if(
            cards.begin(), cards.end(), [suit](int card) { return suitBucket(card) == suit; }));
        if (count == 0)
            continue;
        if (count == 1) {
            lone.push_back(*std::find_if(
                cards.begin(), cards.end(), [suit](int card) { return suitBucket(card) == suit; }));
            continue;
        }
        auto& group = result.emplace_back();
        group.reserve(count);
        std::copy_if(cards.begin(), cards.end(), std::back_inserter(group),
            [suit](int card) { return suitBucket(card) == suit; });
    }
    if (!lone.empty())
        result.push_back(std::move(lone));
}
} // namespace

void RumAlgorithm::seedRandom(std::uint32_t seed)
{
    _random = [engine = std::mt19937(seed)]() mutable { return uniformPercent(engine); };
}

void RumAlgorithm::setRandomSource(RandomSource source)
{
    _random = std::move(source);
}

int RumAlgorithm::drawPercent()
{
    if (_random)
        return std::clamp(_random(), 0, 99);
    static std::mt19937 processEngine { std::random_device {}() };
    return uniformPercent(processEngine);
}

bool RumAlgorithm::isJokerCards(const CardList& cards, int joker) const
{
    return MeldCheck::allWild(cards.data(), cards.size(), joker);
}

bool RumAlgorithm::isPureCards(const CardList& cards) const
{
    int buffer[MeldCheck::MAX_RUN];
    return copyShort(cards, buffer) && MeldCheck::pure(buffer, cards.size());
}

bool RumAlgorithm::isSeqCards(const CardList& cards, int joker) const
{
    return cards.size() <= MeldCheck::MAX_RUN && MeldCheck::seq(cards.data(), cards.size(), joker);
}

bool RumAlgorithm::isSetCards(const CardList& cards, int joker) const
{
    return MeldCheck::set(cards.data(), cards.size(), joker);
}

RumAlgorithm::CardList& RumAlgorithm::convertAceTo1(CardList& cards) const
{
    MeldCheck::acesTo1(cards.data(), cards.size());
    return cards;
}

RumAlgorithm::CardList& RumAlgorithm::convertAceTo14(CardList& cards) const
{
    for (int& card : cards) {
        if ((card & VALUE_MASK) == 1)
            card = (card & ~VALUE_MASK) | 14;
    }
    return cards;
}

int RumAlgorithm::getValidCode(const CardList& pokerPack, int joker) const
{
    return MeldCheck::validCode(pokerPack.data(), pokerPack.size(), joker);
}

int RumAlgorithm::getCardsValueSum(const CardList& cards, int joker) const
{
    int sum = 0;
    for (const int card : cards)
        sum += MeldCheck::cardPoints(card, joker);
    return sum;
}

AnalyzeResult RumAlgorithm::analyzeCards(const PackList& cardPacks, int joker) const
{
    AnalyzeResult result;
    int invalidPoints = 0;
    int seqPoints = 0;
    int setPoints = 0;
    for (std::size_t i = 0; i < cardPacks.size(); ++i) {
        const auto& group = cardPacks[i];
        const int code = getValidCode(group, joker);
        const auto index = static_cast<std::uint32_t>(i);
        result.packs.add(group, code);
        switch (code) {
        case MeldCode::Pure:
            result.pure.push_back(index);
            break;
        case MeldCode::Sequence:
            result.seq.push_back(index);
            seqPoints += getCardsValueSum(group, joker);
            break;
        case MeldCode::Set:
            result.set.push_back(index);
            setPoints += getCardsValueSum(group, joker);
            break;
        default:
            result.invalid.push_back(index);
            invalidPoints += getCardsValueSum(group, joker);
            break;
        }
    }
    int points = invalidPoints;
    const bool hasPure = !result.pure.empty();
    if (!hasPure)
        points += seqPoints;
    if (!hasPure || result.pure.size() + result.seq.size() <= 1)
        points += setPoints;
    result.point = std::min(80, points);
    return result;
}

RumAlgorithm::PackList RumAlgorithm::sortCards(CardList& handCards, int /*joker*/) const
{
    std::sort(handCards.begin(), handCards.end());
    std::array<CardList, SUITS + 1> buckets;
    for (const int card : handCards)
        buckets[static_cast<std::size_t>(suitBucket(card))].push_back(card);
    PackList result;
    for (auto& bucket : buckets) {
        if (!bucket.empty())
            result.push_back(std::move(bucket));
    }
    return result;
}

RumAlgorithm::PackList RumAlgorithm::smartSort(CardList& handCards, int joker)
{
    // The working lists live in the instance and keep their room from call to call: the sort
    // runs on every turn of every bot, and allocation was most of its cost.
    auto& [buckets, jokers, run, invalid, pure, pureWait, seq, set, setWait] = _sortLists;
    for (auto& bucket : buckets)
        bucket.clear();
    jokers.clear();
    invalid.clear();
    pure.clear();
    pureWait.clear();
    seq.clear();
    set.clear();
    setWait.clear();

    // 1-2. Highest first; printed jokers apart, every other card in its suit's bucket.
    std::sort(handCards.begin(), handCards.end(), std::greater<>());
    for (const int card : handCards) {
        const int suit = suitBucket(card);
        if (suit == PRINTED_JOKER_SUIT)
            jokers.push_back(card);
        else
            buckets[static_cast<std::size_t>(suit)].push_back(card);
    }

    // 3-4. Runs: one copy of each code within 13 of the highest left; duplicates wait for the
    // next run of the same suit. Each run gives up its pure sequences of three at once.
    for (auto& bucket : buckets) {
        while (!bucket.empty()) {
            run.clear();
            const long long lowest = static_cast<long long>(bucket.front()) - 12;
            std::size_t kept = 0;
            for (const int card : bucket) {
                if (card >= lowest && (run.empty() || run.back() != card))
                    run.push_back(card);
                else
                    bucket[kept++] = card;
            }
            bucket.resize(kept);
            pickPureCards(run, pure, invalid);
        }
    }

    // 5-6. Pairs of one suit waiting for a wild card.
    std::sort(invalid.begin(), invalid.end(), std::greater<>());
    for (const int card : invalid)
        buckets[static_cast<std::size_t>(suitBucket(card))].push_back(card);
    invalid.clear();
    for (auto& bucket : buckets)
        pickPureWait(bucket, pureWait, invalid);

    // 7-10. Free the wild cards and complete the most valuable pairs with them first.
    if (!pureWait.empty()) {
        pickJokersFromPureWait(pureWait, invalid, jokers, joker);
        sortByValue(pureWait, joker);
    }
    pickJokersFromInvalid(invalid, jokers, joker);
    pickSeqCards(seq, pureWait, jokers, joker);
    for (const auto& pair : pureWait)
        invalid.insert(invalid.end(), pair.begin(), pair.end());
    pureWait.clear();

    // 11-12. Sets.
    pickSetCards(set, setWait, invalid, jokers, joker);
    for (const auto& pair : setWait)
        invalid.insert(invalid.end(), pair.begin(), pair.end());
    setWait.clear();

    // 13-15. Extend the sequences with single cards; free a wild card from a long pure one.
    if (!pure.empty())
        sealPureCards(pure, invalid);
    if (!seq.empty())
        sealSeqCards(seq, invalid, joker);
    if (!pure.empty())
        pickJokersFromPure(pure, jokers, joker);

    // 16-18. Two wild cards carry the highest single card (invalid is ascending after a
    // sealing pass); the rest go into groups at random, or stay single.
    std::size_t used = 0;
    while (jokers.size() - used >= 2 && !invalid.empty()) {
        seq.push_back({ jokers[used], jokers[used + 1], invalid.back() });
        invalid.pop_back();
        used += 2;
    }
    jokers.erase(jokers.begin(), jokers.begin() + static_cast<std::ptrdiff_t>(used));
    if (!jokers.empty())
        sealJokers(pure, seq, set, jokers);
    invalid.insert(invalid.end(), jokers.begin(), jokers.end());

    // 19-20. Sequences sorted, sets as built, then the single cards by suit.
    PackList result;
    result.reserve(pure.size() + seq.size() + set.size() + SUITS + 2);
    for (auto* groups : { &pure, &seq }) {
        for (auto& group : *groups) {
            std::sort(group.begin(), group.end());
            result.push_back(std::move(group));
        }
    }
    for (auto& group : set)
        result.push_back(std::move(group));
    appendBySuit(invalid, result);
    return result;
}

RumAlgorithm::PackList RumAlgorithm::restoreSyncCards(
    const CardList& handCards, const PackList& syncCards) const
{
    PackList result;
    result.reserve(syncCards.size() + 1);
    for (const auto& group : syncCards) {
        if (!group.empty())
            result.push_back(group);
    }
    const auto countInGroups = [&result](int card) {
        std::size_t count = 0;
        for (const auto& group : result)
            count += static_cast<std::size_t>(std::count(group.begin(), group.end(), card));
        return count;
    };
    // Only a card the hand holds more often than the groups is added: adding one the groups
    // already hold too often would show a card twice that the player holds once.
    for (const int card : handCards) {
        const auto inHand
            = static_cast<std::size_t>(std::count(handCards.begin(), handCards.end(), card));
        if (inHand > countInGroups(card)) {
            result.push_back({ card });
            break;
        }
    }
    return result;
}

void RumAlgorithm::pickPureCards(CardList& cards, PackList& pure, CardList& invalid) const
{
    MeldBuilder::pickPureCards(cards, pure, invalid);
}

void RumAlgorithm::pickPureWait(CardList& cards, PackList& pureWait, CardList& invalid) const
{
    MeldBuilder::pickPureWait(cards, pureWait, invalid);
}

void RumAlgorithm::pickJokersFromPureWait(
    PackList& pureWait, CardList& invalid, CardList& jokers, int joker) const
{
    MeldBuilder::pickJokersFromPureWait(pureWait, invalid, jokers, joker);
}

void RumAlgorithm::pickJokersFromInvalid(CardList& invalid, CardList& jokers, int joker) const
{
    MeldBuilder::pickJokersFromInvalid(invalid, jokers, joker);
}

void RumAlgorithm::pickSeqCards(
    PackList& seq, PackList& pureWait, CardList& jokers, int /*joker*/) const
{
    MeldBuilder::pickSeqCards(seq, pureWait, jokers);
}

void RumAlgorithm::pickSetCards(
    PackList& set, PackList& setWait, CardList& invalid, CardList& jokers, int joker) const
{
    MeldBuilder::pickSetCards(set, setWait, invalid, jokers, joker);
}

void RumAlgorithm::sealPureCards(PackList& pure, CardList& invalid) const
{
    MeldBuilder::sealPureCards(pure, invalid);
}

void RumAlgorithm::sealSeqCards(PackList& seq, CardList& invalid, int joker) const
{
    MeldBuilder::sealSeqCards(seq, invalid, joker);
}

void RumAlgorithm::pickJokersFromPure(PackList& pure, CardList& jokers, int joker) const
{
    MeldBuilder::pickJokersFromPure(pure, jokers, joker);
}

void RumAlgorithm::sealJokers(PackList& pure, PackList& seq, PackList& set, CardList& jokers)
{
    MeldBuilder::sealJokers(pure, seq, set, jokers, [this] { return drawPercent(); });
}
