#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

// Reading of replicated values as the game server sends them. Integers may come as JSON
// numbers or as decimal strings ("37"); a fractional number is not an integer. Every reader
// throws PropError for a value it cannot read, so that a caller can drop the whole message
// before anything has changed.
namespace props {

using Groups = std::vector<std::vector<int>>;

class PropError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The declared type of an entity property; a property's stored JSON always has this form.
enum class PropKind {
    Int, // 32-bit integer
    Int64, // 64-bit integer
    Double, // number
    Text, // UTF-8 text
    IntList, // list of 32-bit integers (card codes); null: none
    Groups, // list of lists of card codes; null: none
    CommitPacks, // list of CommitPack; null: none
    TossItems, // list of TossItem; null: none
    ScoreItems, // list of ScoreItem; null: none
    PrizeItems, // list of PrizeItem; null: none
};

struct PropSpec {
    const char* name;
    PropKind kind;
};

int readInt(const nlohmann::json& value);
std::int64_t readInt64(const nlohmann::json& value);
double readDouble(const nlohmann::json& value);
std::string readText(const nlohmann::json& value);
std::vector<int> readIntList(const nlohmann::json& value);
Groups readGroups(const nlohmann::json& value);

// The value in the stored form of `kind` (integers as JSON integers, records with all their
// members); null stays null for the list kinds. Throws PropError when it does not fit.
nlohmann::json normalize(PropKind kind, const nlohmann::json& value);

// Element `index` of a trigger's argument array; throws PropError when there is none.
const nlohmann::json& argument(const nlohmann::json& args, std::size_t index);

// A server-chosen text made safe for a log line: short, without control characters.
std::string shown(const std::string& text);
// The same for a value, from its compact JSON.
std::string shownValue(const nlohmann::json& value);

} // namespace props
