/*
 * Keeps a seated player's properties in step with the server. Construction declares them all, a
 * modify call can change just the four names of the second table, and the start, grab and discard
 * triggers rewrite the hand. The hand is changed before the listeners of a trigger run, so they
 * can read it back through cards().
 */
#include "world/Avatar.h"

#include <algorithm>
#include <array>

namespace {

using props::PropKind;

constexpr std::array<props::PropSpec, 12> avatarProps { {
    { "a_state", PropKind::Int },
    { "b_state", PropKind::Int },
    { "turn", PropKind::Int },
    { "uid", PropKind::Int },
    { "img", PropKind::Text },
    { "name", PropKind::Text },
    { "gender", PropKind::Int },
    { "level", PropKind::Int },
    { "coin", PropKind::Int },
    { "seat_no", PropKind::Int },
    { "cards", PropKind::IntList },
    { "s_cards", PropKind::Groups },
} };

// The order matters to listeners: when one call changes both b_state and turn, a b_state listener
// still reads the old turn.
constexpr std::array<props::PropSpec, 4> modifiable { {
    { "a_state", PropKind::Int },
    { "b_state", PropKind::Int },
    { "turn", PropKind::Int },
    { "coin", PropKind::Int },
} };

// Byte offset of the character `count` of a UTF-8 text (its size when shorter); continuation
// bytes never start a character.
std::size_t characterOffset(const std::string& text, std::size_t count)
{
    // For a two-byte letter followed by "1", count 1 gives offset 2: byte 0 is counted, byte 1 is
    // skipped as a continuation, and byte 2 starts the wanted character.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (seen == count)
            return i;
        ++seen;
    }
    return text.size();
}

} // namespace

Avatar::Avatar(const nlohmann::json& createProps)
    : EntityBase(createProps)
{
    declare(avatarProps, createProps);
}

std::string Avatar::shortName() const
{
    const std::string full = name();
    // The two are equal for up to 18 characters, so 18 stay whole while 19 become 15 and the dots.
    if (characterOffset(full, 18) == full.size())
        return full;
    return full.substr(0, characterOffset(full, 15)) + "...";
}

void Avatar::_serv_start(const std::vector<int>& cards)
{
    putProp("cards", cards);
}

void Avatar::_serv_grap(int card)
{
    auto hand = cards();
    hand.push_back(card);
    putProp("cards", hand);
}

void Avatar::_serv_discard(int card)
{
    auto hand = cards();
    const auto found = std::find(hand.begin(), hand.end(), card);
    if (found == hand.end())
        return;
    hand.erase(found);
    putProp("cards", hand);
}

int Avatar::getDropScore(bool leave) const
{
    // On turn 2 a drop costs 20, but leaving counts as turn 3 and costs 40; on turn 4 the two are
    // 40 and 80.
    const int n = turn() + (leave ? 1 : 0);
    if (n > 4)
        return 80;
    if (n < 3)
        return 20;
    return 40;
}

void Avatar::applyTrigger(const std::string& key, const nlohmann::json& args)
{
    if (key == "start") {
        const auto& tossArg = props::argument(args, 0);
        std::optional<std::vector<TossItem>> toss;
        // A null toss stays an empty optional, which listeners can tell from an empty list.
        if (!tossArg.is_null())
            toss = readRecords<TossItem>(tossArg);
        const auto dealt = props::readIntList(props::argument(args, 1));
        const auto openCards = props::readIntList(props::argument(args, 2));
        const int joker = props::readInt(props::argument(args, 3));
        // The hand is replaced after every argument has been read, so an unreadable one throws
        // with the old hand intact.
        _serv_start(dealt);
        callListeners(t_start_events_avatar, key, toss, dealt, openCards, joker);
    } else if (key == "grab") {
        const int from = props::readInt(props::argument(args, 0));
        const int card = props::readInt(props::argument(args, 1));
        _serv_grap(card);
        callListeners(t_grab_events_avatar, key, from, card);
    } else if (key == "discard") {
        _serv_discard(props::readInt(props::argument(args, 0)));
    }
}

std::span<const props::PropSpec> Avatar::modifyOrder() const
{
    return modifiable;
}
