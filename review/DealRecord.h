#pragma once

#include <nlohmann/json.hpp>
#include <vector>

// What the table keeps of one deal for the player's own seat: only what the client was shown
// (his own cards, the open pile, his own moves), never another player's hidden cards.
namespace review {

using Groups = std::vector<std::vector<int>>;

// One turn of the player: the 13 cards before the draw, what he drew and from where, the open
// card on top of the pile when he drew (the one he left when he drew from the closed deck), and
// the card he threw (or finished with).
struct TurnRecord {
    std::vector<int> handBefore;
    int drawn = 0;
    int from = 0; // 1 the open pile, 2 the closed deck
    int openCard = 0; // 0: the open pile was empty
    int discard = 0;
    bool finish = false; // the card went to the finish slot
};

// How the deal ended for the player.
enum class Ending {
    None, // dropped, left or the deal ended before he showed a hand
    Finished, // he finished (shown on the finish slot)
    Declared, // he declared after another player finished
};

struct DealRecord {
    int joker = 0;
    std::vector<int> dealt;
    std::vector<TurnRecord> turns;
    Ending ending = Ending::None;
    Groups shown; // the hand as finished or declared, in the player's groups
    long long keptAt = 0; // seconds since 1970 (UTC) when the deal ended
};

nlohmann::json toJson(const DealRecord& deal);
// Throws nlohmann::json::exception for a record that is not one.
DealRecord dealFromJson(const nlohmann::json& json);

} // namespace review
