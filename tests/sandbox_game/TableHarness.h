#pragma once

#include "ClientMirror.h"
#include "ScriptedPlayer.h"
#include "TestDoubles.h"
#include "sandbox/game/TableEngine.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

// A table with scripted players and bots, a fake wallet and one client mirror per player.
// After every message it checks that no card is lost or doubled and, at every report, that
// the scores (and Points money) match an independent scoring of what the clients were shown;
// after every step it checks that each client's view agrees with the table.
class TableHarness {
public:
    TableHarness(const TableConfig& config, const TableSettings& settings, bool wallet = true);

    static TableConfig points(int seats, bool cash = true);
    static TableConfig pool(int seats, int scoreTop = 101);
    static TableConfig deals(int seats, int rounds = 2);
    static TableSettings quick(std::uint64_t seed = 7);

    ScriptedPlayer& addHuman(int uid, std::int64_t balance = 100000,
        ScriptedPlayer::Style style = ScriptedPlayer::Plays);
    // Lets the scripted players act, then time run by `step`, until `done` holds or
    // `maxSeconds` of table time have passed.
    bool runUntil(const std::function<bool()>& done, double maxSeconds, double step = 0.5);
    // Lets each scripted player act once; stops early (true) as soon as `done` holds.
    bool actAll(const std::function<bool()>& done = {});
    void checkViews();
    // No card lost or doubled across hands, piles and deck.
    void checkCards();

    // Everything the table holds, to compare before and after a refused request.
    nlohmann::json dump() const;
    // Every fault found so far, from the checks, the mirrors and the scripted players.
    std::vector<std::string> faults() const;
    // The first faults, one a line; empty when there is none.
    std::string faultText() const;

    int reportsOf(int uid) const;
    const TableSeat* seatOf(int uid) const;

    RecordingOutbox outbox;
    FakeWallet wallet;
    FakeBots bots;
    std::unique_ptr<TableEngine> table;
    std::map<int, ClientMirror> mirrors;
    std::map<int, ScriptedPlayer> players;
    bool checkReports = true;
    int reportsChecked = 0;
    std::int64_t expectedFees = 0; // Points: what the reports say the house kept

private:
    void onDelivery(const RecordingOutbox::Delivery& delivery);
    void checkReport(ClientMirror& mirror, const nlohmann::json& results);

    std::vector<std::string> _faults;
    std::set<int> _feeDeals;
};
