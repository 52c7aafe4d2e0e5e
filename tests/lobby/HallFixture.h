#pragma once

#include "engine/Engine.h"
#include "sandbox/Sandbox.h"
#include "tests/support/TempDir.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gmock/gmock.h>
#include <memory>
#include <string>

class Hall;

void PrintTo(const QString& text, std::ostream* out);

// The lobby as the app builds it: a fresh registry on a temporary data folder, the connection
// control, the local backend on 127.0.0.1 (port 0, fresh database) as REST server and game hub,
// and a signed-in player. enterLobby() loads the real "hall" scene offscreen; the scenes it leads
// to ("GameScene", "wallet", "login", "Loading") are stand-ins that only load.
class HallFixture : public ::testing::Test {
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
    // Loads the lobby again (as after a game) and waits for the new one to finish its start.
    void reloadLobby();

    // Processes events and steps frames until `done` holds; false after 10 s of real time.
    bool waitFor(const std::function<bool()>& done);
    void settle();
    bool reachesScene(const QString& name);
    QString sceneName() const { return engine->sceneName(); }

    // Texts of the open message boxes ("MessageBox") or questions ("QuestionBox"), oldest first.
    QStringList messages(const QString& kind = QStringLiteral("MessageBox")) const;
    // Waits for a message box, confirms every open one and returns the newest text.
    QString nextMessage();
    void confirmMessages();
    // Answers the newest question with "yes" or "no".
    void answer(bool yes);

    void click(const QString& path);
    engine::Node node(const QString& path) const;
    bool shown(const QString& path) const;
    static QString text(const QString& key);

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
    TempDir dataDir;
    TempDir backendDir;
    std::unique_ptr<Sandbox> sandbox;
    std::unique_ptr<engine::Engine> engine;
};
