#pragma once

#include "sandbox/Sandbox.h"
#include "tests/play/PlayClient.h"
#include "tests/support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// An in-process sandbox with short game settings and a client registry, and scripted players
// who sign up through the REST API and play on the game hub.
template <class T> QCoro::Task<> store(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> out)
{
    *out = co_await std::move(task);
}

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Changes the fixture's sandbox settings before the sandbox starts.
    virtual void tune(SandboxSettings& settings) { (void)settings; }

    // A new account through the PIN sign-up; `deposit` paise are put on it.
    std::unique_ptr<PlayClient> newPlayer(const std::string& mobile, std::int64_t deposit = 0,
        PlayClient::Style style = PlayClient::Plays);
    // Signs the player in and asks for a table; he plays once `autoPlay` is set.
    void seat(PlayClient& player, int type, int mode);
    // Steps the players while the event loop serves the sockets, until `done` holds or a
    // client saw a fault; false on the time limit.
    bool playUntil(const std::vector<PlayClient*>& players, const std::function<bool()>& done,
        int timeoutMs = 20000);
    // Runs a coroutine to its end (10 s at most).
    template <class T> T finished(QCoro::Task<T> task)
    {
        auto out = std::make_shared<std::optional<T>>();
        store(std::move(task), out);
        for (int waited = 0; !*out && waited < 10000; ++waited)
            spin(1);
        EXPECT_TRUE(out->has_value()) << "a request did not finish";
        return out->value_or(T {});
    }
    // Serves the event loop for `ms` milliseconds.
    static void spin(int ms);

    // The sum of the player's game entries (reasons 101 to 103) in the ledger.
    std::int64_t gameMoney(int uid);

    TempDir dir;
    std::unique_ptr<Sandbox> sandbox;
};
