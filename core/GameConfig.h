#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Room configuration; the list an entry sits in gives its game type.
struct IRoomConfig {
    std::int32_t mode = 0;
    double entry_fee = 0;
    double service_fee = 0;
    std::int32_t table_size = 0;
    std::int32_t online = 0; // filled in by the lobby from the online counts
    double point_value = 0;
    std::int32_t score_top = 0;
    std::int32_t round_top = 0;
};

struct IPointConfig : IRoomConfig { };
struct IPoolConfig : IRoomConfig { };
struct IDealsConfig : IRoomConfig { };

// Per distribution channel settings; "default" names the fallback entry.
struct IChannelConfig {
    std::string channel;
    bool is_cash_mode = false;
    std::string recharge_channel;
    std::string withdraw_channel;
};

// The server configuration fetched at every start.
struct GameConfig {
    std::int32_t min_recharge_amount = 0;
    std::int32_t max_recharge_amount = 0;
    std::int32_t min_withdraw_amount = 0;
    std::int32_t max_withdraw_amount = 0;
    double lost_cashback_rate = 0;
    double first_deposit_rate = 0;
    double gst_recharge_rate = 0;
    std::vector<double> gst_bonus_rate_range;
    std::vector<double> gst_cash_bonus_rate_range;
    bool detect_legal_state = false;
    std::vector<std::string> battle_nodes;
    std::vector<std::string> illegal_state_list;
    std::string token;
    std::vector<IChannelConfig> channel_config;
    std::vector<std::int32_t> withdraw_items;
    std::vector<IPointConfig> points_config;
    std::vector<IPoolConfig> pool_config;
    std::vector<IDealsConfig> deals_config;
    // Shares of a withdrawal withheld as tax and as commission, when the server names them:
    // the confirmation then shows what will reach the account.
    std::optional<double> withdraw_tax_rate;
    std::optional<double> withdraw_commission_rate;
};
