#pragma once

#include <cstdint>
#include <string>

// A player asking for a seat, as the hub knows him after his login.
struct TablePlayer {
    int uid = 0;
    std::string name;
    std::string img;
    int gender = 0;
    int level = 0;
    std::int64_t coin = 0; // shown on tables without a wallet; a wallet's balance wins
};
