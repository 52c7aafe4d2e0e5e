#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The bots that fill free seats: plausible Indian first names, each with a fixed user id
// below the range of real accounts and one of the stock faces.
class BotRoster {
public:
    struct Bot {
        int uid = 0;
        std::string name;
        int gender = 0; // 1 male, 2 female
        std::string picture; // path of a stock face, e.g. "/face/face_3.png"
    };

    explicit BotRoster(std::uint32_t seed);

    // A bot whose uid is not in `taken`, picked at random; throws when every bot is taken.
    Bot pick(const std::vector<int>& taken);
    // A made-up level and balance (paise) for a bot's avatar.
    int level();
    std::int32_t balance();

    static std::size_t size();

private:
    std::mt19937 _rng;
};
