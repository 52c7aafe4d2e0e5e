/*
 * Keeps the cards of a table as two piles, closed and open, with the back of each vector as its
 * top. Each deal starts with `gather`, which restores the full set; `deal` then shuffles, fills
 * the hands and turns up the joker and the first open card, and the draws take from either pile.
 */
#include "sandbox/game/TableDeck.h"

#include "sandbox/game/TableRandom.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int SUITS = 4;
constexpr int LOWEST_RANK = 2;
constexpr int ACE = 14;

// A suited card is suit * 16 + rank, so the ace of suit 1 is 30. A pack has 52 cards, or 53 with
// the printed joker.
std::vector<int> onePack(bool withJoker)
{
    std::vector<int> cards;
    for (int suit = 0; suit < SUITS; ++suit) {
        for (int rank = LOWEST_RANK; rank <= ACE; ++rank)
            cards.push_back(suit * 16 + rank);
    }
    if (withJoker)
        cards.push_back(TableDeck::PRINTED_JOKER);
    return cards;
}

} // namespace

TableDeck::TableDeck(int packs)
    : _packs(packs)
    , _closed(fullSet(packs))
{
}

std::vector<int> TableDeck::fullSet(int packs)
{
    std::vector<int> cards;
    for (int i = 0; i < packs; ++i) {
        const auto pack = onePack(true);
        cards.insert(cards.end(), pack.begin(), pack.end());
    }
    std::sort(cards.begin(), cards.end());
    return cards;
}

// Cards of one pack, so each player's is different; `players` must not exceed 52.
std::vector<int> TableDeck::toss(int players, TableRandom& random)
{
    auto pack = onePack(false);
    random.shuffle(pack);
    pack.resize(static_cast<std::size_t>(players));
    return pack;
}

void TableDeck::gather()
{
    _closed = fullSet(_packs);
    _open.clear();
    _joker = 0;
    _jokerCard = 0;
    _finishCard = 0;
}

std::vector<std::vector<int>> TableDeck::deal(int players, TableRandom& random)
{
    // The 2 are the joker card and the first open card, so `back` below never meets an empty deck.
    if (_closed.size() != fullSet(_packs).size() || players * HAND_SIZE + 2 > int(_closed.size()))
        throw std::logic_error("deck: deal without every card gathered");
    random.shuffle(_closed);
    std::vector<std::vector<int>> hands(static_cast<std::size_t>(players));
    for (int round = 0; round < HAND_SIZE; ++round) {
        for (auto& hand : hands) {
            hand.push_back(_closed.back());
            _closed.pop_back();
        }
    }
    _jokerCard = _closed.back();
    _closed.pop_back();
    // The turned-up card stays out of both piles, so it cannot be drawn during the deal.
    _joker = _jokerCard;
    _open.push_back(_closed.back());
    _closed.pop_back();
    return hands;
}

int TableDeck::drawClosed(TableRandom& random, bool* rebuilt)
{
    *rebuilt = false;
    if (_closed.empty()) {
        // The top open card must stay, so a rebuild needs one more beneath it; otherwise 0 says
        // there is no card. From five open cards, four are shuffled into the closed deck.
        if (_open.size() < 2)
            return 0;
        const int top = _open.back();
        _open.pop_back();
        // The closed deck is empty here, so the swap also empties the open pile before its top
        // card returns.
        _closed.swap(_open);
        random.shuffle(_closed);
        _open.push_back(top);
        *rebuilt = true;
    }
    const int card = _closed.back();
    _closed.pop_back();
    return card;
}

// Returns 0 for an empty pile, as `drawClosed` does when it has no card to give.
int TableDeck::drawOpen()
{
    if (_open.empty())
        return 0;
    const int card = _open.back();
    _open.pop_back();
    return card;
}
