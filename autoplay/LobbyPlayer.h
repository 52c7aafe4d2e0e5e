#pragma once

#include "autoplay/SandboxGrant.h"

struct PlayerContext;

// Takes the lobby to a table of the asked variant and size: the practice page for free tables,
// the variant's room list for cash ones. Pages the lobby opens by itself are closed first.
class LobbyPlayer {
public:
    void tick(PlayerContext& context);

private:
    bool closePopups(PlayerContext& context);
    void practice(PlayerContext& context);
    void cash(PlayerContext& context);
    void retryLater(PlayerContext& context);
    // No cash table is covered: money from the local sandbox once, else the run ends.
    void balanceShort(PlayerContext& context);
    // Closes the room list (when open) and opens it again from the variant's button.
    void reopenList(PlayerContext& context);

    enum class Step { Settle, Open, Choose, Seated };
    Step _step = Step::Settle;
    double _since = -1;
    double _seatedAt = -1;
    SandboxGrant _grant;
    bool _grantShown = false;
};
