/*
 * Holds the table's replicated state and applies the grab, discard, finish and commit triggers to
 * it. applyTrigger reads the arguments, calls the matching _serv_ method, which puts the changed
 * property back, and then tells the listeners. onBattleStart sets up the properties of a new deal
 * and stamps it with fileTimeNow.
 */
#include "world/RoomBase.h"

#include "world/GameCodes.h"

#include <array>
#include <chrono>

namespace {

using props::PropKind;

constexpr std::array<props::PropSpec, 15> roomProps { {
    { "room_id", PropKind::Int },
    { "state", PropKind::Int },
    { "t_size", PropKind::Int },
    { "round", PropKind::Int },
    { "c_num", PropKind::Int },
    { "c_open", PropKind::IntList },
    { "joker", PropKind::Int },
    { "c_id", PropKind::Int },
    { "f_id", PropKind::Int },
    { "timer_cd", PropKind::Double },
    { "timer", PropKind::Double },
    { "timestamp", PropKind::Int64 },
    { "finish_id", PropKind::Int },
    { "f_cards", PropKind::CommitPacks },
    { "comps", PropKind::TossItems },
} };

// 1601-01-01 to 1970-01-01 in 100 ns steps.
constexpr std::int64_t fileTimeEpoch = 116444736000000000;

} // namespace

RoomBase::RoomBase(const nlohmann::json& createProps)
    : EntityBase(createProps)
{
    declare(roomProps, createProps);
}

std::int64_t RoomBase::timestamp() const
{
    const auto& value = prop("timestamp");
    // Reads 0 while the property holds no integer, for instance null.
    return value.is_number_integer() ? value.get<std::int64_t>() : 0;
}

void RoomBase::_serv_grab(int from)
{
    if (from == Pile::Open) {
        auto pile = c_open();
        // The top is the last element: [5, 9] becomes [5]. An empty pile is left as it is, since
        // pop_back on an empty vector is undefined.
        if (!pile.empty()) {
            pile.pop_back();
            putProp("c_open", pile);
        }
        return;
    }
    putProp("c_num", c_num() - 1);
}

void RoomBase::_serv_discard(int card)
{
    auto pile = c_open();
    pile.push_back(card);
    putProp("c_open", pile);
}

void RoomBase::_serv_finish(int id, const Groups& cards)
{
    putProp("f_cards", recordsJson(std::vector<CommitPack> { { id, cards } }));
}

void RoomBase::_serv_commit(int id, const Groups& cards)
{
    auto packs = f_cards();
    packs.push_back({ id, cards });
    putProp("f_cards", recordsJson(packs));
}

void RoomBase::onBattleStart(const std::optional<std::vector<TossItem>>& toss,
    const std::optional<std::vector<int>>& openCards)
{
    // An absent optional leaves the stored value alone, whereas a present but empty list replaces
    // it.
    if (toss)
        putProp("comps", recordsJson(*toss));
    if (openCards)
        putProp("c_open", *openCards);
    putProp("timestamp", fileTimeNow());
}

std::int64_t RoomBase::fileTimeNow()
{
    using namespace std::chrono;
    const auto sinceUnix = duration_cast<microseconds>(system_clock::now().time_since_epoch());
    // Microseconds times 10 are 100 ns steps. The division by 1000 leaves units of 100
    // microseconds, so two stamps one second apart differ by 10000.
    return (sinceUnix.count() * 10 + fileTimeEpoch) / 1000;
}

void RoomBase::applyTrigger(const std::string& key, const nlohmann::json& args)
{
    if (key == "grab") {
        // In each branch the arguments are read before anything changes, so a bad one throws with
        // the room intact. The id of a grab goes to the listeners alone. A key that matches no
        // branch does nothing.
        const int id = props::readInt(props::argument(args, 0));
        const int from = props::readInt(props::argument(args, 1));
        _serv_grab(from);
        callListeners(t_grab_events_room, key, id, from);
    } else if (key == "discard") {
        const int id = props::readInt(props::argument(args, 0));
        const int card = props::readInt(props::argument(args, 1));
        _serv_discard(card);
        callListeners(t_discard_events_room, key, id, card);
    } else if (key == "finish") {
        const int id = props::readInt(props::argument(args, 0));
        const Groups cards = props::readGroups(props::argument(args, 1));
        const int card = props::readInt(props::argument(args, 2));
        _serv_finish(id, cards);
        callListeners(t_finish_events_room, key, id, cards, card);
    } else if (key == "commit") {
        const int id = props::readInt(props::argument(args, 0));
        const Groups cards = props::readGroups(props::argument(args, 1));
        _serv_commit(id, cards);
        callListeners(t_commit_events_room, key, id, cards);
    }
}
