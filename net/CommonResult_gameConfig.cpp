/*
 * Supplies the decoders of the configuration records: field lists for the plain records, and for
 * the three room kinds a hand-over to the IRoomConfig decoder, which fills the shared fields.
 */
#include "net/CommonResult_gameConfig.h"

RUMMY_JSON_FIELDS(IRoomConfig, mode, entry_fee, service_fee, table_size, online, point_value,
    score_top, round_top)

void readJson(const nlohmann::json& json, IPointConfig& out)
{
    // The cast selects the IRoomConfig overload; without it the call would choose this same
    // function again and never end.
    readJson(json, static_cast<IRoomConfig&>(out));
}

void readJson(const nlohmann::json& json, IPoolConfig& out)
{
    readJson(json, static_cast<IRoomConfig&>(out));
}

void readJson(const nlohmann::json& json, IDealsConfig& out)
{
    readJson(json, static_cast<IRoomConfig&>(out));
}

RUMMY_JSON_FIELDS(IChannelConfig, channel, is_cash_mode, recharge_channel, withdraw_channel)

RUMMY_JSON_FIELDS(GameConfig, min_recharge_amount, max_recharge_amount, min_withdraw_amount,
    max_withdraw_amount, lost_cashback_rate, first_deposit_rate, gst_recharge_rate,
    gst_bonus_rate_range, gst_cash_bonus_rate_range, detect_legal_state, battle_nodes,
    illegal_state_list, token, channel_config, withdraw_items, points_config, pool_config,
    deals_config, withdraw_tax_rate, withdraw_commission_rate)
