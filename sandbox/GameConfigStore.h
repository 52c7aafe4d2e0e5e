#pragma once

#include <QString>
#include <nlohmann/json.hpp>

class Database;

// The server configuration as the Seeder stored it: the GameConfig record the client fetches,
// plus the few values the server itself enforces (deposit and withdrawal bounds, rates).
class GameConfigStore {
public:
    explicit GameConfigStore(Database& db);

    // GameConfig with `battle_nodes` naming this sandbox.
    nlohmann::json gameConfig(const QString& origin) const;
    const nlohmann::json& rooms(const char* list) const { return _config.at(list); }

    int minRecharge() const { return _config.at("min_recharge_amount"); }
    int maxRecharge() const { return _config.at("max_recharge_amount"); }
    int minWithdraw() const { return _config.at("min_withdraw_amount"); }
    int maxWithdraw() const { return _config.at("max_withdraw_amount"); }
    double firstDepositRate() const { return _config.at("first_deposit_rate"); }
    double gstRate() const { return _config.at("gst_recharge_rate"); }
    double gstCashBonusRate() const { return _config.at("gst_cash_bonus_rate_range").at(0); }
    double gstBonusRate() const { return _config.at("gst_bonus_rate_range").at(0); }

    const nlohmann::json& rechargeModes() const { return _rechargeModes; }
    const nlohmann::json& withdrawModes() const { return _withdrawModes; }
    // Coins (paise) of the seven days of the daily bonus.
    const nlohmann::json& dailyBonusCoins() const { return _dailyBonus; }

private:
    nlohmann::json _config;
    nlohmann::json _rechargeModes;
    nlohmann::json _withdrawModes;
    nlohmann::json _dailyBonus;
};
