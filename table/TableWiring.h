#pragma once

#include "core/events/BusSubscription.h"
#include "engine/Node.h"

#include <QString>
#include <memory>

class GamePages;
class HistoryCards;
class LeaveFlow;
class RegularRoom;
class RoundFlow;
class TableView;

// Connects what the player presses at the table to what answers it: the top bar's buttons
// (leave, add cash, settings, score sheet), the open-card history button, the declare toast's
// button, the button bar's moves, the touches on the cards, and the pages' "continue", "leave",
// "play again" and "switch table" posted on the event bus.
class TableWiring {
public:
    // The buttons are found from `scene`, the scene root, at once; `room` is the scene's room.
    TableWiring(const engine::Node& scene, TableView& table, RoundFlow& round, LeaveFlow& leave,
        GamePages& pages, HistoryCards& history, const std::shared_ptr<RegularRoom>& room);
    TableWiring(const TableWiring&) = delete;
    TableWiring& operator=(const TableWiring&) = delete;

    // Binds every button, touch and bus event; once, when the scene starts.
    void connect();

private:
    void onSettingsBtnClick();
    void onScoreBtnClick();
    void showHistoryCards();

    TableView& _table;
    RoundFlow& _round;
    LeaveFlow& _leave;
    GamePages& _pages;
    HistoryCards& _history;
    const std::shared_ptr<RegularRoom>& _room;
    engine::Node _addCash;
    engine::Node _leaveBtn;
    engine::Node _setting;
    engine::Node _open;
    engine::Node _score;
    engine::Node _declare;
    BusSubscriptions _busSubscriptions;
};
