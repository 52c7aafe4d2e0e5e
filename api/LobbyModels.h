/*
 * Plain records that nest the way the lobby replies do. LobbyInfo holds the profile, the KYC
 * record and the activities; each DailyActivity holds its items and at most one record;
 * OnlineDataModel keeps a total beside three lists of counts per room mode.
 */
#pragma once

#include "api/UserModels.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// Records of the lobby replies. None has defaults of its own: missing members stay zero, false
// or empty.

struct DailyActivityItem {
    std::int32_t day = 0;
    std::int32_t coin = 0; // paise
};

struct DailyRecord {
    std::int32_t count = 0;
    std::int32_t ts = 0;
};

struct DailyActivity {
    std::int32_t id = 0; // 1002 is the daily bonus
    std::int32_t status = 0;
    bool done = false;
    std::vector<DailyActivityItem> data;
    // Empty when there is no record, which differs from a record whose count is zero.
    std::optional<DailyRecord> record;
};

struct LobbyInfo {
    std::string battleNode;
    // Optional, so a reply without a profile is not mistaken for a profile full of zeros.
    std::optional<IUserModel> profile;
    std::vector<DailyActivity> activityList;
    std::optional<IKycdocModel> kycdoc;
    bool showRechargePrompt = false;
    std::string payMode;
};

struct IOnlineItem {
    std::int32_t id = 0; // the room's mode
    std::int32_t num = 0;
};

struct OnlineDataModel {
    std::int32_t total = 0;
    std::vector<IOnlineItem> point;
    std::vector<IOnlineItem> pool;
    std::vector<IOnlineItem> deal;
};

struct MessageModel {
    std::string id;
    std::string messageName;
    std::string messageDetails;
    std::int32_t messageType = 0; // 1 carries a reward
};

// A json reference needs only the forward declaration, which spares includers the full library
// header.
void readJson(const nlohmann::json& json, DailyActivityItem& out);
void readJson(const nlohmann::json& json, DailyRecord& out);
void readJson(const nlohmann::json& json, DailyActivity& out);
void readJson(const nlohmann::json& json, LobbyInfo& out);
void readJson(const nlohmann::json& json, IOnlineItem& out);
void readJson(const nlohmann::json& json, OnlineDataModel& out);
void readJson(const nlohmann::json& json, MessageModel& out);
