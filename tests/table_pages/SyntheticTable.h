#pragma once

#include "world/RumWorld.h"

#include <nlohmann/json.hpp>
#include <vector>

// A table put straight into a world, as the server's "create" calls would: a room of the given
// type and three players A (id 11), B (12) and C (13) in toss order. C has dropped at his third
// turn. The hands below are A's valid show and B's declaration (30 points).
namespace SyntheticTable {

constexpr int A = 11, B = 12, C = 13;
constexpr int kJoker = 0x05; // every five is wild

// Pure 2-3-4, 6-wild-8, a set of nines, pure 10-J-Q-K: 0 points.
const std::vector<std::vector<int>> handA = { { 0x12, 0x13, 0x14 }, { 0x26, 0x05, 0x28 },
    { 0x09, 0x19, 0x29 }, { 0x3A, 0x3B, 0x3C, 0x3D } };
// Pure 2-3-4 and an invalid 10, jack and queen of three suits (an empty group is dropped).
const std::vector<std::vector<int>> handB = { { 0x32, 0x33, 0x34 }, {}, { 0x1A, 0x2B, 0x0C } };

// `type` 1 Points, 2 Pool, 3 Deals; `extra` is merged into the room's creation properties.
void build(RumWorld& world, int type, int mode, const nlohmann::json& extra = {});

} // namespace SyntheticTable
