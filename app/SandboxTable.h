#pragma once

#include "sandbox/SandboxSettings.h"

#include <QCoroTask>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class GameScene;
class Sandbox;
class TableView;

namespace engine {
class Engine;
}

// One player at a real table of the local backend's bots, for the programs that show or measure
// the game scene outside the tests: an in-process sandbox on a temporary folder, a fresh
// registry in `lang` and the app's scenes offscreen. `seat` signs a new player up (with money in
// his wallet when asked), signs him in on the game hub, asks for a table with "findRoom", loads
// the game scene once the room exists and waits until the hand is dealt and laid out.
class SandboxTable {
public:
    struct Seat {
        std::string mobile;
        std::int64_t deposit = 0; // paise put in the wallet first
        int type = 1; // Points
        int mode = 96; // six seats, practice
        std::size_t players = 0; // seated players to wait for (0: any)
    };

    // `settings` gives the timers and seed; port, database and PIN are the table's own.
    explicit SandboxTable(SandboxSettings settings, const QString& lang = QStringLiteral("en"));
    ~SandboxTable();
    SandboxTable(const SandboxTable&) = delete;
    SandboxTable& operator=(const SandboxTable&) = delete;

    // Empty once the hand is dealt, else what went wrong.
    QString seat(const Seat& seat);

    // Frames paced in real time, as on a device: the turn rings drain with the server's clock.
    void frames(int count = 1);
    // Frames until `done` holds; false after `ms` of real time.
    bool waitFor(const std::function<bool()>& done, int ms);

    GameScene* scene() const;
    TableView* table() const;
    engine::Engine& engine() const { return *_engine; }

private:
    template <class T> T finished(QCoro::Task<T> task);

    QTemporaryDir _dir;
    std::unique_ptr<Sandbox> _sandbox;
    std::unique_ptr<engine::Engine> _engine;
};
