#pragma once

#include <cstdint>
#include <set>

class Ledger;

// The house and the bots as ledger accounts like any player's, so that every paisa a cash table
// moves is an entry: a game's entries (its players', its bots' and the house's) sum to zero, and
// the balances of all accounts sum to the money put in. Each account is made when first used,
// with a float put in (an entry of reason Float): the house's, which it pays out of before a
// game's stakes cover it, and each bot's made-up bankroll, topped up when a bot runs short.
// Neither can sign in: their mobile numbers are not numbers and they have no password.
class HouseAccounts {
public:
    static constexpr int HouseUid = 1000;
    // Money put in for the house or a bot.
    static constexpr int FloatReason = 401;
    static constexpr std::int64_t HouseFloat = 100'000'000; // paise: ten lakh rupees

    explicit HouseAccounts(Ledger& ledger);

    // Makes the house's account if it is missing.
    void ensureHouse();
    // Makes the bot's account if it is missing, and puts in enough for `needed` paise.
    void ensureBot(int uid, std::int64_t needed);

    // A bot's made-up bankroll: between 500 and 20,000 rupees, the same for a bot every time.
    static std::int64_t botFloat(int uid);

private:
    bool ensureAccount(int uid, const char* key, const char* name);
    void putIn(int uid, std::int64_t amount);

    Ledger& _ledger;
    std::set<int> _known;
};
