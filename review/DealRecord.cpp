/*
 * Converts a kept deal to JSON and back. Both directions use the same keys and ending names, so a
 * change on one side needs the same on the other, or stored records stop reading correctly.
 * Reading is strict: a missing or mistyped field throws, apart from the two cases noted below.
 */
#include "review/DealRecord.h"

namespace review {

namespace {

const char* endingName(Ending ending)
{
    switch (ending) {
    case Ending::Finished:
        return "finished";
    case Ending::Declared:
        return "declared";
    case Ending::None:
        break;
    }
    return "none";
}

Ending endingOf(const std::string& name)
{
    if (name == "finished")
        return Ending::Finished;
    if (name == "declared")
        return Ending::Declared;
    // An unknown name reads as None instead of throwing.
    return Ending::None;
}

} // namespace

nlohmann::json toJson(const DealRecord& deal)
{
    nlohmann::json turns = nlohmann::json::array();
    for (const TurnRecord& turn : deal.turns) {
        turns.push_back({ { "hand", turn.handBefore }, { "drawn", turn.drawn },
            { "from", turn.from }, { "open", turn.openCard }, { "discard", turn.discard },
            { "finish", turn.finish } });
    }
    return { { "joker", deal.joker }, { "dealt", deal.dealt }, { "turns", turns },
        { "ending", endingName(deal.ending) }, { "shown", deal.shown },
        { "kept_at", deal.keptAt } };
}

DealRecord dealFromJson(const nlohmann::json& json)
{
    DealRecord deal;
    deal.joker = json.at("joker").get<int>();
    deal.dealt = json.at("dealt").get<std::vector<int>>();
    for (const auto& turn : json.at("turns")) {
        // The values go in by position, in the field order of TurnRecord; reordering its int
        // fields would mix them up without an error.
        deal.turns.push_back({ turn.at("hand").get<std::vector<int>>(), turn.at("drawn").get<int>(),
            turn.at("from").get<int>(), turn.at("open").get<int>(), turn.at("discard").get<int>(),
            turn.at("finish").get<bool>() });
    }
    deal.ending = endingOf(json.at("ending").get<std::string>());
    deal.shown = json.at("shown").get<Groups>();
    // A record without this key still loads, with 0 as its time.
    deal.keptAt = json.value("kept_at", 0LL);
    return deal;
}

} // namespace review
