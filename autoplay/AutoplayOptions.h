#pragma once

#include <QString>

// What `--autoplay` and its companions ask of the built-in player.
struct AutoplayOptions {
    bool enabled = false;
    int games = 1;
    QString variant = QStringLiteral("points"); // points, pool101, pool201 or deals
    int seats = 2; // 2 or 6
    bool cash = false; // a cash table from the lobby's room list instead of practice
    QString shotsDir; // a picture of the screen after every move, when set
    QString pin = QStringLiteral("123456"); // the code the local sandbox puts in every PIN

    // The game type of the variant as the server numbers it: 1 Points, 2 Pool, 3 Deals.
    int gameType() const;
    // Empty when the options fit together, else what is wrong with them.
    QString check() const;
};
