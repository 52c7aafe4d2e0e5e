#pragma once

#include <cstdint>

// Timing and behaviour of a table. Times are seconds of the table's own clock, which moves only
// through `TableEngine::advance`.
struct TableSettings {
    static constexpr int DEFAULT_BOT_SKILL = 50;

    double turnSeconds = 30; // a player's turn
    double declareSeconds = 30; // the declaration phase after a finish
    double startCountdownSeconds = 10; // room state 1
    double nextDealSeconds = 10; // room state 4, between the deals of a series
    // Added to the first turn of a deal while the clients play the toss and the deal.
    double dealAnimationSeconds = 9;
    double dealAnimationNoTossSeconds = 4;
    double botWaitSeconds = 10; // seats still empty this long after a player sat down get bots
    double botThinkMinSeconds = 1.5; // a bot's think time is drawn from this range
    double botThinkMaxSeconds = 4;
    // The share in percent (0-100) of the bots' moves weighed with the proven best arrangement;
    // the others use the greedy smart sort.
    int botSkill = DEFAULT_BOT_SKILL;
    double offlinePlaySeconds = 5; // an offline player's move is made for him after this
    // A player whose connection drops while no game of his runs keeps his seat this long
    // (0: he leaves at once); a deal never starts with him offline.
    double seatHoldSeconds = 30;
    int maxTimeouts = 3; // turns in a row played for a player before he is dropped
    bool fillWithBots = true;
    // Without it a table closes once only bots are left and no money is at stake.
    bool keepBotOnly = false;
    std::uint64_t seed = 1; // shuffles, toss, think times: a seeded table replays exactly
    std::int64_t startUnixMs = 0; // wall time at the table's creation; gives the deal `timestamp`
};
