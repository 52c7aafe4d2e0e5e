/*
 * Builds the JSON property sets from which tests create avatars and rooms. The three room variants
 * start from one shared set, then add the property of their own class, and the Points variant also
 * drops one. A call returns a fresh object, so a test can erase or overwrite members without
 * disturbing another test.
 */
#pragma once

#include <nlohmann/json.hpp>

// Creation properties as the game server sends them.
namespace fixtures {

inline nlohmann::json avatar(int id = 101, int uid = 5001)
{
    return {
        { "id", id }, { "a_state", 1 }, { "b_state", 0 }, { "turn", 0 }, { "uid", uid },
        { "img", "http://127.0.0.1/face/7.png" }, { "name", "Ravi Kumar" }, { "gender", 1 },
        { "level", 3 }, { "coin", 125000 }, { "seat_no", 2 }, { "cards", nlohmann::json::array() },
        { "s_cards", nlohmann::json::array() },
        { "vip", true }, // not a property of the client's avatar
    };
}

inline nlohmann::json room(int id, int type, int mode)
{
    // nlohmann reads a brace list as an object only if each element is a pair that starts with a
    // string, and otherwise as an array. So c_open becomes [37], and the extra braces around prize
    // make it a list holding one object.
    return {
        { "id", id },
        { "room_id", 7001 },
        { "state", 0 },
        { "t_size", 6 },
        { "round", 1 },
        { "c_num", 95 },
        { "c_open", { 37 } },
        { "joker", 20 },
        { "c_id", 0 },
        { "f_id", 0 },
        { "timer_cd", 10.5 },
        { "timer", 15 },
        { "timestamp", 0 },
        { "finish_id", 0 },
        { "f_cards", nlohmann::json::array() },
        { "comps", nlohmann::json::array() },
        { "type", type },
        { "mode", mode },
        { "e_fee", 1000 },
        { "prize", { { { "no", 1 }, { "coin", 5000 } } } },
        { "scores", nlohmann::json::array() },
    };
}

inline nlohmann::json pointRoom(int id = 1)
{
    auto props = room(id, 1, 0x161);
    props["multi"] = 0.5;
    props.erase("scores"); // a Points room keeps no score table
    return props;
}

inline nlohmann::json poolRoom(int id = 1)
{
    auto props = room(id, 2, 0x261);
    props["s_top"] = 101;
    return props;
}

inline nlohmann::json dealRoom(int id = 1)
{
    auto props = room(id, 3, 0x361);
    props["r_top"] = 2;
    return props;
}

} // namespace fixtures
