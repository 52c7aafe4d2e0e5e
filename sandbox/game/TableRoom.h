#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

class TableDeck;

// The room entity's properties under their wire names. The closed deck's size, the open pile
// and the joker come from the deck, `timer_cd` from the running count-down.
struct TableRoom {
    using PackList = std::vector<std::vector<int>>;

    // `state`.
    enum State { Waiting = 0, CountDown = 1, Playing = 2, Declaring = 3, NextDeal = 4 };

    struct Toss {
        int id = 0;
        int card = 0;
    };
    struct Commit {
        int id = 0;
        PackList cards;
    };
    struct ScoreRow {
        int id = 0;
        std::vector<int> scores;
    };
    struct Prize {
        int no = 0;
        std::int64_t coin = 0;
    };

    int id = 0; // entity id
    int room_id = 0;
    int state = Waiting;
    int t_size = 2;
    int round = 0;
    int c_id = 0;
    int f_id = 0;
    double timer = 0; // length of the running count-down
    std::int64_t timestamp = 0;
    int finish_id = 0;
    std::vector<Commit> f_cards;
    std::vector<Toss> comps;
    int type = 1;
    int mode = 0;
    std::int64_t e_fee = 0;
    std::vector<Prize> prize;
    std::vector<ScoreRow> scores;
    double multi = 0; // PointRoom
    int s_top = 0; // PoolRoom
    int r_top = 0; // DealRoom

    // Every property, for a "create".
    nlohmann::json props(const TableDeck& deck, double timerCd) const;
    nlohmann::json compsJson() const;
    nlohmann::json fCardsJson() const;
    nlohmann::json prizeJson() const;
    nlohmann::json scoresJson() const;
    // The sum of a player's row of `scores` (0 without a row).
    int scoreSum(int avatarId) const;
    // Appends one deal's score to the player's row, starting the row when needed.
    void addScore(int avatarId, int score);
};
