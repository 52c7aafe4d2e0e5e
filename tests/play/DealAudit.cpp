/*
 * Rebuilds the points of one deal from the arrangements the table showed and the turns at which
 * players dropped, then compares the report with them. Points come first for each reported player,
 * because the winner's due is the sum of what the others lost. The losers' rows are checked next
 * and add up the money they pay, from which the winner's prize is worked out last. A missing start
 * or an invalid winner ends the check early with that single problem.
 */
#include "tests/play/DealAudit.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace DealAudit {

namespace {

// 20 points before the third turn, 40 on the third and fourth, 80 after.
int dropScore(int turn)
{
    return turn < 3 ? 20 : turn <= 4 ? 40 : 80;
}

} // namespace

std::vector<std::string> check(const PlayClient::Deal& deal, const Stakes& stakes)
{
    std::vector<std::string> problems;
    auto problem = [&](int id, const std::string& what) {
        problems.push_back("avatar " + std::to_string(id) + ": " + what);
    };
    if (deal.joker == 0) {
        problems.push_back("the deal's start was not seen");
        return problems;
    }
    const RumAlgorithm rules;
    // Insertion keeps the first entry of an id, so a player who appears twice is scored on his
    // earlier groups.
    std::map<int, RumAlgorithm::PackList> shown(deal.shown.begin(), deal.shown.end());
    // The winner: the finisher, or the one player left when all others dropped.
    int winner = deal.shown.empty() ? 0 : deal.shown.front().first;
    std::map<int, int> points;
    for (const BattleResult& r : deal.report) {
        const auto groups = shown.find(r.id);
        const auto state = deal.bState.find(r.id);
        const int bState = state == deal.bState.end() ? -1 : state->second;
        if (groups != shown.end()) {
            points[r.id] = std::min(80, rules.analyzeCards(groups->second, deal.joker).point);
        } else if (bState == 4) {
            points[r.id] = dropScore(deal.turns.at(r.id));
        } else {
            points[r.id] = 0;
            if (winner == 0)
                winner = r.id;
        }
    }
    if (winner == 0 || points[winner] != 0) {
        problems.push_back("no valid winner");
        return problems;
    }
    int lost = 0;
    for (const auto& [id, p] : points)
        lost += p;
    std::int64_t lostMoney = 0;
    for (const BattleResult& r : deal.report) {
        if (r.id == winner)
            continue;
        // Pool adds penalty points up while the other types take them off: 35 points are due as 35
        // in Pool and as -35 elsewhere.
        const int want = stakes.type == 2 ? points[r.id] : -points[r.id];
        if (r.score != want)
            problem(r.id, "score " + std::to_string(r.score) + ", scored " + std::to_string(want));
        const std::int64_t money
            = stakes.cash && stakes.type == 1 ? -std::llround(points[r.id] * stakes.pointValue) : 0;
        if (r.coin != money)
            problem(r.id, "coin " + std::to_string(r.coin) + ", due " + std::to_string(money));
        lostMoney -= money;
    }
    for (const BattleResult& r : deal.report) {
        if (r.id != winner)
            continue;
        const int want = stakes.type == 2 ? 0 : lost;
        if (r.score != want)
            problem(r.id,
                "winner's score " + std::to_string(r.score) + ", due " + std::to_string(want));
        // Losers paying 350 and 200 make 550; a fee of 0.1 takes 55, so 495 is due.
        const std::int64_t prize
            = lostMoney - std::llround(static_cast<double>(lostMoney) * stakes.serviceFee);
        if (r.coin != prize)
            problem(
                r.id, "winner's coin " + std::to_string(r.coin) + ", due " + std::to_string(prize));
    }
    return problems;
}

} // namespace DealAudit
