#pragma once

// The numbers the game server uses for game types, room and player states and piles, named
// once for every screen.

// Room `type`, the lobby's room lists and `Constants::currentType`.
namespace GameType {
enum : int { None = 0, Points = 1, Pool = 2, Deals = 3 };
} // namespace GameType

// Room `state`.
namespace RoomState {
enum : int { Waiting = 0, CountDown = 1, Playing = 2, Declaring = 3, NextDeal = 4 };
} // namespace RoomState

// Avatar `a_state`: the connection state.
namespace ActiveState {
enum : int { Offline = 0, Online = 1, Gone = 2 };
} // namespace ActiveState

// Avatar `b_state`. `LeftDropped`: dropped by leaving the deal; the drop score follows `turn`.
namespace BattleState {
enum : int {
    NotReady = 0,
    Ready = 1,
    Playing = 2,
    Declared = 3,
    Dropped = 4,
    Out = 5,
    LeftDropped = 6
};
} // namespace BattleState

// Where a "grab" draws from; the room takes anything but `Open` as the closed deck.
namespace Pile {
enum : int { Open = 1, Closed = 2 };
} // namespace Pile

// A room `mode`: the stake level in bits 0-3 (0 practice), the table size in bits 4-7 and the
// variant from bit 8.
namespace RoomMode {
constexpr int level(int mode)
{
    return mode & 0x0F;
}
constexpr int tableSize(int mode)
{
    return (mode >> 4) & 0x0F;
}
constexpr bool isPractice(int mode)
{
    return level(mode) == 0;
}
} // namespace RoomMode
