#pragma once

#include "rules/RumAlgorithm.h"

#include <string>
#include <vector>

class ClientMirror;
class TableEngine;

// A player the test controls, who sees the table only through his client's entities and
// plays sensibly: draws from the closed deck, finishes when the smart arrangement allows it,
// otherwise discards what leaves the fewest points, and keeps his arrangement synced.
class ScriptedPlayer {
public:
    enum Style {
        Plays,
        Passive, // only gets ready: the table plays his turns when time runs out
        Drops, // drops every deal at his first turn
    };

    ScriptedPlayer(int uid, Style style);

    void act(TableEngine& table, ClientMirror& mirror);

    int uid;
    Style style;
    int readies = 1000; // how many times more he sends "ready" when the room waits for it
    std::vector<std::string> refusals; // a sensible player is never refused

private:
    void playTurn(TableEngine& table, ClientMirror& mirror, int joker);
    void note(const char* what, bool ok, const std::string& error);

    RumAlgorithm _rules;
};
