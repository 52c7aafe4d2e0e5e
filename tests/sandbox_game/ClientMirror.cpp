/*
 * Replays the hub messages sent to one player into a map of entities keyed by id, so that tests
 * can compare a client's view with the table's own state. Messages go through apply in the order
 * sent, since a modify, trigger or destroy looks up an entity that an earlier create stored. A
 * create of a room also sets the deal's joker, finisher and shown groups, which later modifies and
 * triggers keep current. A message for an unknown entity adds a line to faults and is skipped, so
 * one run can collect several faults.
 */
#include "ClientMirror.h"

#include <algorithm>

using nlohmann::json;

namespace {

bool isRoom(const std::string& cls)
{
    return cls == "PointRoom" || cls == "PoolRoom" || cls == "DealRoom";
}

} // namespace

void ClientMirror::apply(const HubMessage& message)
{
    const json& args = message.arguments;
    switch (message.kind) {
    case HubMessage::Create: {
        const int id = args[1].at("id");
        if (entities.count(id))
            faults.push_back("create of an existing entity " + std::to_string(id));
        // Runs after the fault too: a repeated create replaces the stored class and properties,
        // and later messages work on the new ones.
        entities[id] = { args[0], args[1] };
        if (isRoom(args[0]))
            restore(args[1]);
        break;
    }
    case HubMessage::Destroy:
        if (!entities.erase(args[0].get<int>()))
            faults.push_back("destroy of an unknown entity " + args[0].dump());
        break;
    case HubMessage::Modify:
        applyModify(args[0], args[1]);
        break;
    case HubMessage::Trigger:
        applyTrigger(args[0], args[1], args[2]);
        break;
    case HubMessage::Kick:
        kicks.push_back(args[0]);
        break;
    case HubMessage::Notify:
        break;
    }
}

// The pointer leads into the map, so callers read and edit the stored properties themselves; it
// holds until that entity is destroyed.
json* ClientMirror::room()
{
    for (auto& [id, entity] : entities) {
        if (isRoom(entity.first))
            return &entity.second;
    }
    return nullptr;
}

// Null also when the id belongs to a room, so a caller can't take room properties for a seat.
json* ClientMirror::avatar(int avatarId)
{
    const auto it = entities.find(avatarId);
    return it == entities.end() || it->second.first != "Avatar" ? nullptr : &it->second.second;
}

json* ClientMirror::own()
{
    for (auto& [id, entity] : entities) {
        if (entity.first == "Avatar" && entity.second.at("uid") == uid)
            return &entity.second;
    }
    return nullptr;
}

std::vector<int> ClientMirror::ownCards()
{
    json* me = own();
    return me ? me->at("cards").get<std::vector<int>>() : std::vector<int> {};
}

void ClientMirror::restore(const json& room)
{
    // A table entered while a deal runs is rebuilt from the room: its joker and, while the
    // others declare, the finish and the declarations so far.
    dealJoker = room.at("joker");
    shown.clear();
    finisher = 0;
    // Outside this state finish_id and f_cards are not read: finisher stays 0 and shown stays
    // empty.
    if (room.at("state") != 3)
        return;
    finisher = room.at("finish_id");
    for (const json& pack : room.at("f_cards"))
        shown[pack.at("id")] = pack.at("cards").get<Groups>();
}

void ClientMirror::applyModify(int id, const json& props)
{
    const auto it = entities.find(id);
    if (it == entities.end()) {
        faults.push_back("modify of an unknown entity " + std::to_string(id));
        return;
    }
    static const std::vector<std::string> avatarProps = { "a_state", "b_state", "turn", "coin" };
    static const std::vector<std::string> roomProps
        = { "state", "f_id", "c_id", "timer_cd", "round", "prize" };
    // Properties outside the chosen list are dropped without a fault: for an avatar, turn and
    // cards sent together change only turn. The closed count c_num is not listed for a room
    // either, so here it moves only through grab triggers.
    const auto& names = it->second.first == "Avatar" ? avatarProps : roomProps;
    // The default of -1 keeps a modify without a state from looking like a new deal.
    if (it->second.first != "Avatar" && props.value("state", -1) == 2) {
        shown.clear(); // a new deal, also for a player not dealt in
        finisher = 0;
        // Not merged by a client; kept to score the deal for a player not dealt in.
        dealJoker = props.value("joker", dealJoker);
    }
    for (const std::string& name : names) {
        if (props.contains(name))
            it->second.second[name] = props[name];
    }
}

// The entity's class is tested before the name, because grab and discard exist for both: on an
// avatar they change the hand, on the room the piles. Names without a branch change nothing.
void ClientMirror::applyTrigger(int id, const std::string& name, const json& args)
{
    const auto it = entities.find(id);
    if (it == entities.end()) {
        faults.push_back("trigger " + name + " of an unknown entity " + std::to_string(id));
        return;
    }
    json& props = it->second.second;
    if (it->second.first == "Avatar") {
        // Avatar triggers carry hand cards, so one that reaches another player is a fault; it is
        // still applied afterwards.
        if (props.at("uid") != uid)
            faults.push_back("avatar trigger " + name + " sent to another player");
        if (name == "start") {
            props["cards"] = args[1];
            dealJoker = args[3];
            // The scene records the start on the room: toss order and open pile.
            if (json* r = room()) {
                // A null toss order leaves the comps of an earlier start in place.
                if (!args[0].is_null())
                    (*r)["comps"] = args[0];
                (*r)["c_open"] = args[2];
            }
            shown.clear();
            finisher = 0;
        } else if (name == "grab") {
            props["cards"].push_back(args[1]);
        } else if (name == "discard") {
            auto cards = props["cards"].get<std::vector<int>>();
            // Two packs hold equal cards, so just the first match goes: 5, 5, 9 without 5 leaves
            // 5, 9.
            const auto at = std::find(cards.begin(), cards.end(), args[0].get<int>());
            if (at == cards.end())
                faults.push_back("discard of a card not in the hand");
            else
                cards.erase(at);
            props["cards"] = cards;
        }
        return;
    }
    if (name == "grab") {
        // A second argument of 1 takes the last card of the open pile; other values lower the
        // closed count by one. The drawn card itself comes with the avatar's own grab.
        if (args[1] == 1 && !props["c_open"].empty())
            props["c_open"].erase(props["c_open"].size() - 1);
        else if (args[1] != 1)
            props["c_num"] = props["c_num"].get<int>() - 1;
    } else if (name == "discard") {
        props["c_open"].push_back(args[1]);
    } else if (name == "finish") {
        // Finish starts a fresh list and commit appends to it: a finish by 7 and a commit by 9
        // leave two packs, in the id and cards shape that restore reads.
        props["f_cards"] = json::array({ { { "id", args[0] }, { "cards", args[1] } } });
        shown.clear();
        shown[args[0]] = args[1].get<Groups>();
        finisher = args[0];
    } else if (name == "commit") {
        props["f_cards"].push_back({ { "id", args[0] }, { "cards", args[1] } });
        shown[args[0]] = args[1].get<Groups>();
    } else if (name == "report") {
        reports.push_back(args[0]);
    } else if (name == "result") {
        results.push_back(args[0]);
    }
}
