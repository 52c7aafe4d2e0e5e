#pragma once

#include "table/PokerView.h"

// One card in flight (a draw, a discard or a finish): the local animation sets `anim` while it
// runs, the server's confirmation sets `succ`; whichever comes last completes the move.
struct PokerViewHolder {
    PokerView* view = nullptr;
    bool anim = false;
    bool succ = false;

    void clean()
    {
        view = nullptr;
        anim = false;
        succ = false;
    }
};
