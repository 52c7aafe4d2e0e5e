#pragma once

#include "sandbox/game/TableBotFactory.h"

#include <QString>
#include <cstdint>
#include <random>
#include <set>

// The bots of one table: plausible Indian first names, each with a fixed user id below the
// range of real accounts and one of the stock faces, no name twice at the table. Tables have
// a roster each, so the same bot may sit at several tables at once.
class BotRoster : public TableBotFactory {
public:
    // `origin` makes the stock faces' addresses absolute.
    BotRoster(std::uint32_t seed, QString origin);

    // A bot not seated at this table, picked at random; throws when every bot is seated.
    BotProfile makeBot(int seatNo) override;
    void releaseBot(int uid) override;

    // The uid of the bot named `index` in the name list.
    static int uidOf(std::size_t index);
    static std::size_t size();

private:
    std::mt19937 _rng;
    QString _origin;
    std::set<int> _seated; // uids
};
