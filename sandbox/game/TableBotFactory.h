#pragma once

#include <string>

// Who a bot is: the hub hands out names and pictures.
struct BotProfile {
    int uid = 0; // must differ from every player's and every other bot's at the table
    std::string name;
    std::string img;
    int gender = 0;
    int level = 1;
};

// Seats bots on a table; the hub implements it from its bot name list.
class TableBotFactory {
public:
    virtual ~TableBotFactory() = default;

    virtual BotProfile makeBot(int seatNo) = 0;
    // The bot left the table; its profile may be handed out again.
    virtual void releaseBot(int uid) = 0;
};
