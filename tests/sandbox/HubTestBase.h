#pragma once

#include "tests/sandbox/HubPlayer.h"
#include "tests/sandbox/HubTestClient.h"
#include "tests/sandbox/SandboxTestBase.h"

#include <memory>
#include <string>

// A sandbox whose game hub has short waits, with helpers for signed-in players.
class HubTestBase : public SandboxTestBase {
protected:
    SandboxSettings settings() const override;

    std::unique_ptr<HubTestClient> client() const
    {
        return std::make_unique<HubTestClient>(_sandbox->origin());
    }
    std::unique_ptr<HubPlayer> player() const
    {
        return std::make_unique<HubPlayer>(_sandbox->origin());
    }
    // A connected player signed in with the token of a new account.
    std::unique_ptr<HubPlayer> signedIn(const std::string& mobile, std::string* token = nullptr);
    int uidOf(const std::string& token) { return profile(token)["uid"]; }

    // The hub settings of this fixture; tests change them before SetUp.
    double _botWait = 0.2;
    double _pingInterval = 60;
    double _clientTimeout = 60;
    double _seatHold = 60;
};
