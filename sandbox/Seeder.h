#pragma once

class Database;

// Writes the data a fresh database starts with: the game configuration (rooms of every variant,
// rates, bounds, channels), the payment and payout modes, the daily bonus and the inbox
// messages every new account receives.
class Seeder {
public:
    static void seed(Database& db);

    // Room mode: stake level in bits 0-3 (0 practice), table size in bits 4-7, variant from
    // bit 8 (0 Points, 1 Pool, 3 Deals).
    static constexpr int mode(int variant, int tableSize, int level)
    {
        return level | (tableSize << 4) | (variant << 8);
    }
};
