#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// One seat of a table: the avatar entity's properties under their wire names, and what the
// table keeps about the player beside them.
struct TableSeat {
    using PackList = std::vector<std::vector<int>>;

    // `a_state`: connection state.
    enum ActiveState { Offline = 0, Online = 1, Gone = 2 };
    // `b_state`: battle state.
    // `LeftDropped`: dropped by leaving the deal; the drop score follows `turn`.
    enum BattleState {
        NotReady = 0,
        Ready = 1,
        Playing = 2,
        Declared = 3,
        Dropped = 4,
        Out = 5,
        LeftDropped = 6,
    };

    // Avatar properties.
    int id = 0;
    int a_state = Online;
    int b_state = NotReady;
    int turn = 0;
    int uid = 0;
    std::string img;
    std::string name;
    int gender = 0;
    int level = 0;
    std::int64_t coin = 0;
    int seat_no = 0;
    std::vector<int> cards;
    PackList s_cards;

    // Bookkeeping.
    bool bot = false;
    bool online = true;
    bool left = false; // gone; the seat stays to the end of the deal (Points) or series
    bool inDeal = false; // dealt into the running deal
    bool inSeries = false; // Pool and Deals: plays the running series
    int timeouts = 0; // turns in a row the table played for him
    int lastDrawn = 0; // the card drawn in this turn, 0 before the draw
    bool lastDrawnOpen = false; // that card came from the open pile
    int dealPoints = 0; // points of the running deal, once known
    std::int64_t stake = 0; // money held by the table for him (paise)
    double holdUntil = -1; // offline between games: the seat is his until then
    double actAt = -1; // when a bot or the table acts for him next; negative: nothing due
    std::uint64_t actKey = 0; // the table step `actAt` was planned for

    bool receivesMessages() const { return !bot && online && !left; }
    bool hasDrawn() const { return cards.size() > 13; }
    // Takes one `card` out of the hand and out of the saved arrangement.
    void takeCard(int card);
    // Avatar properties for a "create"; another player's hand, arrangement and balance are
    // not shown.
    nlohmann::json props(bool own) const;
};
