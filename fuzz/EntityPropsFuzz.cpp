// Entity property decoding: every reader either gives a value in the stored form of its kind or
// throws PropError; the stored form reads back unchanged. Entities built, merged and triggered
// from arbitrary values only ever throw PropError and always keep their declared forms.
#include "core/json/BoundedJson.h"
#include "fuzz/FuzzSupport.h"
#include "world/EntityMng.h"
#include "world/PropReader.h"

#include <array>

namespace {

using props::PropKind;
using Json = nlohmann::json;

constexpr std::array kinds { PropKind::Int, PropKind::Int64, PropKind::Double, PropKind::Text,
    PropKind::IntList, PropKind::Groups, PropKind::CommitPacks, PropKind::TossItems,
    PropKind::ScoreItems, PropKind::PrizeItems };

constexpr std::array classes { "Avatar", "PointRoom", "PoolRoom", "DealRoom" };

void checkNormalize(const Json& value)
{
    for (const PropKind kind : kinds) {
        Json stored;
        try {
            stored = props::normalize(kind, value);
        } catch (const props::PropError&) {
            continue;
        }
        const Json again = props::normalize(kind, stored);
        fuzz::check(again == stored, "stored form does not read back", stored.dump());
    }
}

// The input is a JSON array: creation properties, then "modify" objects and [name, arguments]
// triggers, applied in order.
void checkEntity(const Json& steps, const char* className)
{
    if (!steps.is_array() || steps.empty())
        return;
    std::shared_ptr<EntityBase> entity;
    try {
        entity = EntityMng().create(className, steps[0]);
    } catch (const props::PropError&) {
        return;
    }
    fuzz::check(entity != nullptr, "a known class was not built");
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const Json& step = steps[i];
        if (step.is_object()) {
            entity->mergeModify(step);
        } else if (step.is_array() && step.size() == 2 && step[0].is_string()) {
            try {
                entity->_serv_trigger(step[0].get<std::string>(), step[1]);
            } catch (const props::PropError&) {
            }
        }
    }
    // Whatever came in, every stored property is still in its declared form.
    const Json stored = entity->props();
    // (The id is kept beside the properties and is not one of them.)
    for (const auto& [name, value] : stored.items())
        fuzz::check(name == "id" || (entity->setProp(name, value) && entity->props() == stored),
            "a stored property lost its form", name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const char* className = classes[input.byte() % classes.size()];
    const auto text = input.rest();
    // As the hub client hands values over: nested no deeper than its reader allows.
    const Json json = bounded_json::parse(text);
    if (json.is_discarded())
        return 0;
    checkNormalize(json);
    if (json.is_array())
        for (const Json& element : json)
            checkNormalize(element);
    checkEntity(json, className);
    return 0;
}
