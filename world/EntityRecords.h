#pragma once

#include "world/PropReader.h"

#include <nlohmann/json.hpp>
#include <vector>

// Records carried by room and avatar properties and by triggers. Read from JSON objects whose
// members are named like the fields; a missing member keeps the field's default, a member of the
// wrong type throws props::PropError.

// A finisher's or a declarer's arrangement.
struct CommitPack {
    int id = 0; // avatar id
    props::Groups cards;
    bool operator==(const CommitPack&) const = default;
};

// A player of the deal and the card he drew in the toss.
struct TossItem {
    int id = 0; // avatar id
    int card = 0;
    bool operator==(const TossItem&) const = default;
};

// One player's outcome of a deal.
struct BattleResult {
    int id = 0; // avatar id
    int score = 0; // points of the deal
    int coin = 0; // money won or lost, paise
    bool operator==(const BattleResult&) const = default;
};

// One player's scores of a series, one per deal.
struct ScoreItem {
    int id = 0; // avatar id
    std::vector<int> scores;
    bool operator==(const ScoreItem&) const = default;
};

struct PrizeItem {
    int no = 0; // place
    int coin = 0; // prize, paise
    bool operator==(const PrizeItem&) const = default;
};

void readRecord(const nlohmann::json& json, CommitPack& out);
void readRecord(const nlohmann::json& json, TossItem& out);
void readRecord(const nlohmann::json& json, BattleResult& out);
void readRecord(const nlohmann::json& json, ScoreItem& out);
void readRecord(const nlohmann::json& json, PrizeItem& out);

nlohmann::json toJson(const CommitPack& record);
nlohmann::json toJson(const TossItem& record);
nlohmann::json toJson(const BattleResult& record);
nlohmann::json toJson(const ScoreItem& record);
nlohmann::json toJson(const PrizeItem& record);

// A JSON array of records; null reads as an empty list.
template <class T> std::vector<T> readRecords(const nlohmann::json& json)
{
    std::vector<T> out;
    if (json.is_null())
        return out;
    if (!json.is_array())
        throw props::PropError("expected a list of records");
    out.reserve(json.size());
    for (const auto& element : json) {
        T record;
        readRecord(element, record);
        out.push_back(std::move(record));
    }
    return out;
}

template <class T> nlohmann::json recordsJson(const std::vector<T>& records)
{
    nlohmann::json out = nlohmann::json::array();
    for (const auto& record : records)
        out.push_back(toJson(record));
    return out;
}
