#pragma once

#include "sandbox/SandboxSettings.h"

#include <QObject>
#include <memory>

class Accounts;
class Clock;
class Database;
class GameConfigStore;
class GameServer;
class HttpRouter;
class Ledger;
class PasswordHasher;
class Tokens;

// The whole local backend in one object: database, services, REST operations, pages and the
// game hub on one HTTP router.
class Sandbox : public QObject {
    Q_OBJECT
public:
    // Opens (and on first use seeds) the database; throws std::runtime_error on failure.
    explicit Sandbox(const SandboxSettings& settings, QObject* parent = nullptr);
    ~Sandbox() override;

    // Starts listening on 127.0.0.1; returns the port, throws when it cannot bind.
    quint16 start();
    // "http://127.0.0.1:PORT"
    QString origin() const;

    const SandboxSettings& settings() const { return _settings; }
    Clock& clock();
    HttpRouter& router();
    Database& database();
    const GameConfigStore& gameConfig();
    Accounts& accounts();
    Tokens& tokens();
    Ledger& ledger();
    GameServer& battle();
    PasswordHasher& passwords();

private:
    struct Parts;
    SandboxSettings _settings;
    std::unique_ptr<Parts> _parts;
};
