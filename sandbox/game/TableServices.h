#pragma once

#include <functional>

class TableBotFactory;
class TableOutbox;
class TableWallet;

// What a table is connected to; the hub supplies it. Only the outbox is required.
struct TableServices {
    TableOutbox* outbox = nullptr;
    TableWallet* wallet = nullptr; // cash tables; without it no money moves
    TableBotFactory* bots = nullptr; // without it empty seats stay empty
    // Entity ids, unique across the hub; without it the table counts from 1.
    std::function<int()> newEntityId;
};
