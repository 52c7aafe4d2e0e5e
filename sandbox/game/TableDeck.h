#pragma once

#include <vector>

class TableRandom;

// The cards of a table that are not in a hand: the closed deck, the open pile (last card on
// top), the turned-up joker card and the card on the finish slot. Between deals every card is
// in the closed deck. One pack is 52 cards and one printed joker.
class TableDeck {
public:
    static constexpr int HAND_SIZE = 13;
    static constexpr int PRINTED_JOKER = 0x4F;

    explicit TableDeck(int packs);

    // Every card of `packs` packs, in code order.
    static std::vector<int> fullSet(int packs);
    // One toss card per player from a shuffled single pack without jokers.
    static std::vector<int> toss(int players, TableRandom& random);

    // Takes every card back (the hands are emptied by the caller) and unturns the joker.
    void gather();
    // Shuffles, deals 13 cards to each of `players`, turns up the joker card and starts the
    // open pile. The deck must hold every card (after `gather`).
    std::vector<std::vector<int>> deal(int players, TableRandom& random);

    // A closed-deck draw is possible when the deck has a card or the open pile can refill it.
    bool canDrawClosed() const { return !_closed.empty() || _open.size() > 1; }
    // The top of the closed deck; an exhausted deck is first rebuilt, shuffled, from the open
    // pile under its top card (`rebuilt` says so). 0 when no card is left at all.
    int drawClosed(TableRandom& random, bool* rebuilt);
    // The top of the open pile, taken; 0 when the pile is empty.
    int drawOpen();
    int openTop() const { return _open.empty() ? 0 : _open.back(); }
    void discard(int card) { _open.push_back(card); }
    void setFinishCard(int card) { _finishCard = card; }

    int joker() const { return _joker; }
    int jokerCard() const { return _jokerCard; }
    int finishCard() const { return _finishCard; }
    const std::vector<int>& closed() const { return _closed; }
    const std::vector<int>& open() const { return _open; }
    int packs() const { return _packs; }

private:
    int _packs;
    std::vector<int> _closed; // top is the last card
    std::vector<int> _open;
    int _joker = 0; // the deal's joker (0 before the first deal)
    int _jokerCard = 0; // the turned-up card itself, out of play until the next deal
    int _finishCard = 0;
};
