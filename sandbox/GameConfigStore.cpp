/*
 * Parses four JSON texts from the config table once, at construction, so rows changed later have
 * no effect on this object, and a missing row or malformed text makes construction throw.
 */
#include "sandbox/GameConfigStore.h"

#include "sandbox/Database.h"

GameConfigStore::GameConfigStore(Database& db)
    : _config(nlohmann::json::parse(db.configValue("game_config")))
    , _rechargeModes(nlohmann::json::parse(db.configValue("recharge_modes")))
    , _withdrawModes(nlohmann::json::parse(db.configValue("withdraw_modes")))
    , _dailyBonus(nlohmann::json::parse(db.configValue("daily_bonus")))
{
}

nlohmann::json GameConfigStore::gameConfig(const QString& origin) const
{
    // Change a copy, since _config is shared by all requests and the origin can differ between
    // them.
    nlohmann::json c = _config;
    c["battle_nodes"] = nlohmann::json::array({ origin.toStdString() });
    return c;
}
