/*
 * Names the reply type and declares one readJson() overload per record, so that decoding picks the
 * right one by the type of its output argument.
 */
#pragma once

#include "core/GameConfig.h"
#include "net/CommonResult.h"

// The game-configuration reply and the decoders of the configuration records.
using CommonResult_gameConfig = CommonResult<GameConfig>;

void readJson(const nlohmann::json& json, IRoomConfig& out);
void readJson(const nlohmann::json& json, IPointConfig& out);
void readJson(const nlohmann::json& json, IPoolConfig& out);
void readJson(const nlohmann::json& json, IDealsConfig& out);
void readJson(const nlohmann::json& json, IChannelConfig& out);
void readJson(const nlohmann::json& json, GameConfig& out);
