/*
 * Builds the starting game configuration as JSON and writes it, with the payment modes, the daily
 * bonus and the inbox messages, through one transaction. Three builders, one per variant, make
 * their room lists on top of room(), which fills the fields they share, and gameConfig() gathers
 * the lists next to the global rates and bounds. Each builder puts the free practice rooms (level
 * 0) first and the stake rooms after them, for tables of 2 and then 6. seed() dumps the result to
 * text under its configuration key.
 */
#include "sandbox/Seeder.h"

#include "sandbox/Database.h"
#include "sandbox/DbTransaction.h"

#include <SQLiteCpp/Statement.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A fraction, not a percentage. It goes into every room, practice rooms included.
constexpr double kServiceFee = 0.15;
constexpr int kSizes[] = { 2, 6 };

// The fields of other variants stay at 0, and each builder sets only its own: point_value,
// score_top or round_top. Level and size each have four bits in the mode, so neither may exceed
// 15. A 2-player Points room of level 3 gets 3 | 32 | 0 = 35.
json room(int variant, int size, int level, double entryFee)
{
    return {
        { "mode", Seeder::mode(variant, size, level) },
        { "entry_fee", entryFee },
        { "service_fee", kServiceFee },
        { "table_size", size },
        { "point_value", 0 },
        { "score_top", 0 },
        { "round_top", 0 },
    };
}

json pointsRooms()
{
    json list = json::array();
    for (int size : kSizes)
        list.push_back(room(0, size, 0, 0));
    // Point value in paise; the entry covers the most a player can lose (80 points).
    const double pointValues[] = { 5, 10, 25, 50, 100 };
    for (int size : kSizes) {
        for (int level = 1; level <= 5; ++level) {
            // Levels start at 1 because 0 marks practice, hence the shifted index. Level 3 reads
            // 25 paise, which makes an entry of 25 x 80 = 2000 paise.
            const double value = pointValues[level - 1];
            json r = room(0, size, level, value * 80);
            r["point_value"] = value;
            list.push_back(r);
        }
    }
    return list;
}

json poolRooms()
{
    json list = json::array();
    for (int size : kSizes) {
        json r = room(1, size, 0, 0);
        r["score_top"] = 101;
        list.push_back(r);
    }
    struct Stake {
        int level, scoreTop;
        double fee;
    };
    // Levels 4 and 5 repeat the fees of 2 and 3 with a target of 201 instead of 101. The separate
    // level keeps their modes distinct: for 6 players, level 4 gives 4 | 96 | 256 = 356.
    const Stake stakes[] = { { 1, 101, 1000 }, { 2, 101, 2500 }, { 3, 101, 5000 }, { 4, 201, 2500 },
        { 5, 201, 5000 }, { 6, 201, 10000 } };
    for (int size : kSizes) {
        for (const Stake& s : stakes) {
            json r = room(1, size, s.level, s.fee);
            r["score_top"] = s.scoreTop;
            list.push_back(r);
        }
    }
    return list;
}

json dealsRooms()
{
    json list = json::array();
    for (int size : kSizes) {
        json r = room(3, size, 0, 0);
        r["round_top"] = 2;
        list.push_back(r);
    }
    struct Stake {
        int level, rounds;
        double fee;
    };
    // Levels 3 and 4 cost the same and differ only in the number of rounds, so the level is what
    // tells their modes apart.
    const Stake stakes[]
        = { { 1, 2, 1000 }, { 2, 2, 2500 }, { 3, 2, 5000 }, { 4, 3, 5000 }, { 5, 3, 10000 } };
    for (int size : kSizes) {
        for (const Stake& s : stakes) {
            json r = room(3, size, s.level, s.fee);
            r["round_top"] = s.rounds;
            list.push_back(r);
        }
    }
    return list;
}

json gameConfig()
{
    json channel = { { "channel", "default" }, { "is_cash_mode", true },
        { "recharge_channel", "web" }, { "withdraw_channel", "web" } };
    // Copied before the name changes, so the two channels differ in nothing but their name.
    json desktop = channel;
    desktop["channel"] = "desktop";
    // A braced list becomes an object only when each element is a pair that starts with a string.
    // That is why the state names, the amounts and the two channels stay arrays.
    return {
        { "min_recharge_amount", 10 },
        { "max_recharge_amount", 20000 },
        { "min_withdraw_amount", 100 },
        { "max_withdraw_amount", 10000 },
        { "lost_cashback_rate", 0.1 },
        { "first_deposit_rate", 0.5 },
        // GST is deducted from a deposit and given back as deposit cash; the bonus rate adds
        // to the bonus balance. Deposit credit = amount x (1 - gst + cash back), bonus =
        // amount x (bonus rate + first-deposit rate on a first deposit).
        { "gst_recharge_rate", 0.28 },
        { "gst_bonus_rate_range", { 0.05, 0.1 } },
        { "gst_cash_bonus_rate_range", { 0.28, 0.28 } },
        { "detect_legal_state", true },
        { "battle_nodes", json::array() },
        { "illegal_state_list", { "Telangana", "Andhra Pradesh", "Sikkim", "Nagaland" } },
        { "token", "" },
        { "channel_config", { channel, desktop } },
        { "withdraw_items", { 100, 200, 500, 1000, 2000, 5000 } },
        { "points_config", pointsRooms() },
        { "pool_config", poolRooms() },
        { "deals_config", dealsRooms() },
    };
}

struct Template {
    const char* name;
    const char* details;
    int type;
    int reward; // paise
};

// The order here becomes seq 1 to 4. The amount in a text is separate from its reward, so change
// both together: ₹25 goes with 2500.
const Template kMessages[] = {
    { "Welcome to Rummy Sandbox",
        "Thank you for joining. Practice tables are always free, and cash tables start from a few "
        "rupees. Good luck at the tables!",
        0, 0 },
    { "Welcome bonus", "Here is a ₹25 bonus to start with. Collect it now.", 1, 2500 },
    { "Play responsibly",
        "Set yourself a budget and take breaks. Rummy is a game of skill: play for fun, never to "
        "win back losses.",
        2, 0 },
    { "Weekend reward", "Enjoy a ₹10 bonus on us this weekend.", 1, 1000 },
};

} // namespace

void Seeder::seed(Database& db)
{
    DbTransaction tx(db.sql());
    db.setConfigValue("game_config", gameConfig().dump());
    db.setConfigValue("recharge_modes", json({ "GPAY", "PHONEPE", "PAYTM" }).dump());
    db.setConfigValue("withdraw_modes", json({ "BANK", "PAYTM", "UPI" }).dump());
    db.setConfigValue("daily_bonus", json({ 500, 1000, 1500, 2000, 2500, 3000, 5000 }).dump());
    int seq = 0;
    for (const Template& t : kMessages) {
        SQLite::Statement q(db.sql(),
            "INSERT INTO message_templates (seq, name, details, type, reward) VALUES (?, ?, ?, ?, "
            "?)");
        // Incremented before binding, so numbering starts at 1.
        q.bind(1, ++seq);
        q.bind(2, t.name);
        q.bind(3, t.details);
        q.bind(4, t.type);
        q.bind(5, t.reward);
        q.exec();
    }
    tx.commit();
}
