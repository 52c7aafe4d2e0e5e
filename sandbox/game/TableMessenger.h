#pragma once

#include "sandbox/game/HubMessage.h"

#include <optional>
#include <string>
#include <vector>

struct TableContext;
struct TableSeat;

// Builds the table's outbound messages and holds them until the step that made them is
// complete; `flush` then hands them to the outbox in order.
class TableMessenger {
public:
    explicit TableMessenger(TableContext& table)
        : _table(table)
    {
    }

    // To one player, when he is connected.
    void toSeat(const TableSeat& seat, HubMessage message);
    void toUid(int uid, HubMessage message);
    // To every connected player at the table.
    void toAll(const HubMessage& message, const TableSeat* except = nullptr);

    void roomModify(nlohmann::json props);
    void roomTrigger(const std::string& name, nlohmann::json args);
    // A change of an avatar's public properties, seen by all (but `except`).
    void seatModify(const TableSeat& seat, nlohmann::json props, const TableSeat* except = nullptr);
    // An avatar trigger, seen by its owner only (it carries his cards).
    void seatTrigger(const TableSeat& seat, const std::string& name, nlohmann::json args);
    // The avatar's balance, seen by its owner only.
    void coin(const TableSeat& seat);

    // The whole table for one player: the room, then every avatar, his own with his hand.
    void snapshot(const TableSeat& seat);
    // A new avatar for everyone else.
    void introduce(const TableSeat& seat);
    // Everything destroyed for a player who leaves, then `released`.
    void farewell(const TableSeat& seat);
    // A removed avatar destroyed for everyone else.
    void vanish(const TableSeat& seat);

    void flush();

private:
    struct Pending {
        int uid = 0;
        std::optional<HubMessage> message; // none: the player is released
    };

    HubMessage roomCreate() const;

    TableContext& _table;
    std::vector<Pending> _pending;
    bool _flushing = false;
};
