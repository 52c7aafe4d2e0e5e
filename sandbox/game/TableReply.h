#pragma once

#include <string>

// The outcome of a player's request: done, or refused with a reason and nothing changed.
struct TableReply {
    bool ok = true;
    std::string error;

    static TableReply done() { return {}; }
    static TableReply refused(std::string reason) { return { false, std::move(reason) }; }
};
