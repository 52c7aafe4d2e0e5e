#pragma once

#include "review/DealRecord.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Avatar;
class RoomBase;

namespace review {

// Keeps the player's own side of each deal from the triggers of his table: the dealt hand, each
// of his draws and discards, the open card he left, and the hand he finished or declared with.
// It reads only what the server sent to this client (the own avatar's "start" and "grab", the
// room's public "grab", "discard", "finish", "commit", "report" and its open pile "c_open"). A
// deal joined after its
// start (a reconnection) is not kept: its first turns are unknown.
class DealKeeper {
public:
    // Called once per deal that the player played from its start, when the round result comes.
    using DealKept = std::function<void(const DealRecord& deal)>;

    explicit DealKeeper(DealKept kept = {});

    // Adds its own listeners to the entities; the keeper may end before them.
    void watchRoom(const std::shared_ptr<RoomBase>& room);
    void watchMe(const std::shared_ptr<Avatar>& avatar);

    // The deal being kept, if one started while watching.
    const std::optional<DealRecord>& current() const { return _deal; }
    // The last deal that ended (its round result came).
    const std::optional<DealRecord>& last() const { return _last; }

    // --- the triggers, as the entities report them (public for feeding a recording)
    void onStart(const std::vector<int>& cards, const std::vector<int>& openCards, int joker);
    void onRoomGrab(int id, int from);
    // The server sets the whole open pile (a closed deck rebuilt from it leaves only its top).
    void onOpenPile(const std::vector<int>& pile);
    void onMyGrab(int from, int card);
    void onRoomDiscard(int id, int card);
    void onRoomFinish(int id, const Groups& cards, int card);
    void onRoomCommit(int id, const Groups& cards);
    void onReport();

private:
    void beginTurn(int from);
    template <class F> auto guarded(F f);

    DealKept _kept;
    int _me = 0;
    std::optional<DealRecord> _deal;
    std::optional<DealRecord> _last;
    std::vector<int> _hand;
    std::vector<int> _pile; // the open pile, its top last
    std::optional<TurnRecord> _turn;
    std::shared_ptr<char> _life = std::make_shared<char>();
};

} // namespace review
