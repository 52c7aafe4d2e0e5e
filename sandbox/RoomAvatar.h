#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// A seated player as the server keeps him: the replicated properties of his "Avatar" entity
// plus whether a bot plays the seat.
struct RoomAvatar {
    // a_state values
    static constexpr int Offline = 0;
    static constexpr int Online = 1;
    // b_state values (0 not yet ready; 1, ready for the next deal, is the server's own)
    static constexpr int NotReady = 0;
    static constexpr int Ready = 1;

    int id = 0; // entity id
    int uid = 0;
    bool bot = false;
    std::string name;
    std::string img; // absolute address of the picture
    int gender = 0;
    int level = 0;
    std::int32_t coin = 0; // balance in paise
    int seatNo = 0;
    int aState = Online;
    int bState = NotReady;
    int turn = 0;
    std::vector<int> cards;
    std::vector<std::vector<int>> sCards;

    // The "create" properties, each in its wire type.
    nlohmann::json props() const;
};
