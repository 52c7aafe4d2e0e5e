/*
 * Lays the fixture's own hub times over the base sandbox settings and makes players that are
 * already signed in.
 */
#include "tests/sandbox/HubTestBase.h"

SandboxSettings HubTestBase::settings() const
{
    SandboxSettings s = SandboxTestBase::settings();
    s.botWait = _botWait;
    s.pingInterval = _pingInterval;
    s.clientTimeout = _clientTimeout;
    s.handshakeTimeout = 5;
    s.seatHold = _seatHold;
    return s;
}

std::unique_ptr<HubPlayer> HubTestBase::signedIn(const std::string& mobile, std::string* token)
{
    const std::string t = signUp(mobile);
    auto p = player();
    // EXPECT, because ASSERT cannot be used in a function that returns a value; the player is
    // returned even after a failure.
    EXPECT_TRUE(p->start());
    EXPECT_TRUE(p->login(t));
    if (token)
        *token = t;
    return p;
}
