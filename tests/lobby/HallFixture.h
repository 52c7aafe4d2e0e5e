#pragma once

#include "tests/support/SceneFixture.h"

#include <QString>
#include <string>

class Hall;

// The lobby as the app builds it: a fresh registry on a temporary data folder, the connection
// control, the local backend on 127.0.0.1 (port 0, fresh database) as REST server and game hub,
// and a signed-in player. enterLobby() loads the real "hall" scene offscreen; the scenes it leads
// to ("GameScene", "wallet", "login", "Loading") are stand-ins that only load.
class HallFixture : public SceneFixture {
protected:
    static constexpr const char* mobile = "919811122233";

    void SetUp() override;
    void TearDown() override;

    // Loads "hall" (with `quietLobby`, the daily page and the first-deposit offer count as
    // shown today, so that nothing opens on its own) and waits until the lobby has signed in to the
    // game server and read the inbox (the last step of its start).
    void enterLobby(const QString& lang = QStringLiteral("en"));
    // Only loads "hall" (quietly, as above).
    void loadLobby(const QString& lang = QStringLiteral("en"));
    Hall& hall() const;
    // Builds every lobby page not asked for yet (each is built when first asked for), so that
    // the whole scene can be walked.
    void buildAllPages() const;
    // Loads the lobby again (as after a game) and waits for the new one to finish its start.
    void reloadLobby();

    // Frames are paced by the event loop (at most one per 8 ms, about twice real time), so that
    // the lobby's 20-second connection check never overtakes a slow connection.
    void waitForEvents() override;
    bool reachesScene(const QString& name);
    QString sceneName() const { return engine->sceneName(); }

    // Confirms every open message box and lets the lobby settle.
    void confirmMessages() override;
    // Answers the newest question with "yes" or "no".
    void answer(bool yes);

    // Taps the element and lets the lobby settle.
    void click(const QString& path);
    // The element exists and is visible.
    bool shown(const QString& path) const;

    // --- the player's account on the backend
    void setBalance(std::int64_t deposit, std::int64_t winnings);
    void setTotalDeposit(std::int64_t paise);
    void addMessage(const std::string& id, const std::string& name, int type, int reward);
    void setDailyRecord(int count, std::int64_t ts);
    void sql(const std::string& statement);
    std::string profileName();

    bool quietLobby = true;
    int hallLoads = 0;
    int uid = 0;
};
