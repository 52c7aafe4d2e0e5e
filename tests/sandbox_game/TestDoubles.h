#pragma once

#include "sandbox/game/HubMessage.h"
#include "sandbox/game/TableBotFactory.h"
#include "sandbox/game/TableOutbox.h"
#include "sandbox/game/TableWallet.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

// Every delivered message in order, with a hook run after each.
class RecordingOutbox : public TableOutbox {
public:
    struct Delivery {
        int uid = 0;
        HubMessage message;
        bool operator==(const Delivery&) const = default;
    };

    void deliver(int uid, const HubMessage& message) override;
    void released(int uid) override { releasedUids.push_back(uid); }

    std::vector<HubMessage> to(int uid) const;

    std::vector<Delivery> deliveries;
    std::vector<int> releasedUids;
    std::function<void(const Delivery&)> onDeliver;
};

// Balances in paise; bots are backed without limit. Counts every movement.
class FakeWallet : public TableWallet {
public:
    std::int64_t balance(int uid, bool bot) override;
    bool canCover(int uid, bool bot, std::int64_t amount) override;
    bool debit(
        int uid, bool bot, std::int64_t amount, int reason, const std::string& gameId) override;
    void credit(
        int uid, bool bot, std::int64_t amount, int reason, const std::string& gameId) override;
    void forfeit(int uid, bool bot, const std::string& gameId) override;

    // Stakes taken and not yet settled by a credit or a forfeit.
    int openStakes() const;

    std::map<int, std::int64_t> balances;
    std::map<int, int> open; // per player (bots included)
    std::int64_t debited = 0;
    std::int64_t credited = 0;
    int calls = 0;
    std::set<int> reasons;
    bool refuseDebits = false;
};

class FakeBots : public TableBotFactory {
public:
    BotProfile makeBot(int seatNo) override;
    void releaseBot(int uid) override { released.push_back(uid); }

    int nextUid = 900001;
    std::vector<int> released;
};
