/*
 * Stands in for the table's outbox, wallet and bot source, keeping messages, balances and counts
 * in memory for tests to read.
 */
#include "TestDoubles.h"

void RecordingOutbox::deliver(int uid, const HubMessage& message)
{
    deliveries.push_back({ uid, message });
    // The hook gets a reference into `deliveries`, so it must be done with it before another
    // delivery makes the vector grow.
    if (onDeliver)
        onDeliver(deliveries.back());
}

std::vector<HubMessage> RecordingOutbox::to(int uid) const
{
    std::vector<HubMessage> messages;
    for (const Delivery& delivery : deliveries) {
        if (delivery.uid == uid)
            messages.push_back(delivery.message);
    }
    return messages;
}

std::int64_t FakeWallet::balance(int uid, bool bot)
{
    if (bot)
        return 0;
    return balances[uid];
}

bool FakeWallet::canCover(int uid, bool bot, std::int64_t amount)
{
    return bot || balances[uid] >= amount;
}

bool FakeWallet::debit(int uid, bool bot, std::int64_t amount, int reason, const std::string&)
{
    // A refused debit still counts as a call and notes its reason, but moves no money and opens no
    // stake. Bots are refused only through refuseDebits.
    ++calls;
    reasons.insert(reason);
    if (refuseDebits || !canCover(uid, bot, amount))
        return false;
    if (!bot)
        balances[uid] -= amount;
    debited += amount;
    ++open[uid];
    return true;
}

void FakeWallet::credit(int uid, bool bot, std::int64_t amount, int reason, const std::string&)
{
    ++calls;
    reasons.insert(reason);
    if (!bot)
        balances[uid] += amount;
    credited += amount;
    // One credit settles one stake; a credit without an open stake leaves the count unchanged.
    if (open[uid] > 0)
        --open[uid];
}

void FakeWallet::forfeit(int uid, bool, const std::string&)
{
    ++calls;
    --open[uid];
}

int FakeWallet::openStakes() const
{
    int count = 0;
    for (const auto& [uid, stakes] : open)
        count += stakes;
    return count;
}

BotProfile FakeBots::makeBot(int seatNo)
{
    const int uid = nextUid++;
    return { uid, "Bot " + std::to_string(seatNo), "https://pictures.test/" + std::to_string(uid),
        1, 3 };
}
