#pragma once

#include "world/EntityBase.h"

#include <string>
#include <vector>

// One player seated at the table.
class Avatar : public EntityBase {
public:
    explicit Avatar(const nlohmann::json& createProps);

    // Connection state; 0 is offline.
    int a_state() const { return intProp("a_state"); }
    // 0 not ready, 2 playing, 3 declared, 4 dropped, 5 out, 6 dropped (score follows `turn`).
    int b_state() const { return intProp("b_state"); }
    int turn() const { return intProp("turn"); }
    int uid() const { return intProp("uid"); }
    std::string img() const { return textProp("img"); }
    std::string name() const { return textProp("name"); }
    int gender() const { return intProp("gender"); }
    int level() const { return intProp("level"); }
    int coin() const { return intProp("coin"); }
    int seat_no() const { return intProp("seat_no"); }
    // The hand (known for the player's own avatar only).
    std::vector<int> cards() const { return intListProp("cards"); }
    // The player's saved grouping of the hand.
    Groups s_cards() const { return groupsProp("s_cards"); }

    // The name, or its first 15 characters and "..." when it is longer than 18 characters.
    std::string shortName() const;
    void _serv_start(const std::vector<int>& cards);
    void _serv_grap(int card);
    // Removes the first `card` of the hand, if any.
    void _serv_discard(int card);
    // Points a drop costs now: 20 before the third turn, 40 on the third and fourth, 80 after;
    // leaving the table counts one turn more.
    int getDropScore(bool leave) const;

protected:
    void applyTrigger(const std::string& key, const nlohmann::json& args) override;
    std::span<const props::PropSpec> modifyOrder() const override;
};
