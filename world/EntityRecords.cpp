/*
 * Converts room and avatar records to and from JSON objects. Each reader first insists on an
 * object, then overwrites the fields it finds; the writers emit every field, defaults included.
 */
#include "world/EntityRecords.h"

namespace {

void requireObject(const nlohmann::json& json)
{
    // Needed because find on another JSON type just reports nothing found, and an array would pass
    // as a record of defaults.
    if (!json.is_object())
        throw props::PropError("expected a record object");
}

template <class T, class Reader>
void member(const nlohmann::json& json, const char* name, T& out, Reader read)
{
    const auto found = json.find(name);
    // A null member counts as missing and leaves the field as it was.
    if (found != json.end() && !found->is_null())
        out = read(*found);
}

} // namespace

void readRecord(const nlohmann::json& json, CommitPack& out)
{
    requireObject(json);
    member(json, "id", out.id, props::readInt);
    member(json, "cards", out.cards, props::readGroups);
}

void readRecord(const nlohmann::json& json, TossItem& out)
{
    requireObject(json);
    member(json, "id", out.id, props::readInt);
    member(json, "card", out.card, props::readInt);
}

void readRecord(const nlohmann::json& json, BattleResult& out)
{
    // Into a fresh record, id 7 and coin 250 without a score give 7, 0, 250. Fields read before a
    // throw stay set.
    requireObject(json);
    member(json, "id", out.id, props::readInt);
    member(json, "score", out.score, props::readInt);
    member(json, "coin", out.coin, props::readInt);
}

void readRecord(const nlohmann::json& json, ScoreItem& out)
{
    requireObject(json);
    member(json, "id", out.id, props::readInt);
    member(json, "scores", out.scores, props::readIntList);
}

void readRecord(const nlohmann::json& json, PrizeItem& out)
{
    requireObject(json);
    member(json, "no", out.no, props::readInt);
    member(json, "coin", out.coin, props::readInt);
}

nlohmann::json toJson(const CommitPack& record)
{
    // Each inner pair starts with a string, which makes the JSON library build an object here and
    // not an array.
    return { { "id", record.id }, { "cards", record.cards } };
}

nlohmann::json toJson(const TossItem& record)
{
    return { { "id", record.id }, { "card", record.card } };
}

nlohmann::json toJson(const BattleResult& record)
{
    return { { "id", record.id }, { "score", record.score }, { "coin", record.coin } };
}

nlohmann::json toJson(const ScoreItem& record)
{
    return { { "id", record.id }, { "scores", record.scores } };
}

nlohmann::json toJson(const PrizeItem& record)
{
    return { { "no", record.no }, { "coin", record.coin } };
}
