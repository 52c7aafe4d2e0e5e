#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <string>

class RumWorld;
class Sandbox;

// A player new to the local backend.
struct SandboxAccount {
    std::string token;
    int uid = 0;
    QString error = QStringLiteral("the sign-up did not finish"); // empty once he is signed up
};

// Signs `mobile` up through the REST API's PIN sign-up with the backend's PIN (the REST client
// pointed at `sandbox`) and puts `deposit` paise in his wallet.
QCoro::Task<SandboxAccount> signUpOnSandbox(
    Sandbox& sandbox, std::string mobile, std::int64_t deposit = 0);

// Connects `world` to the game hub at Config::battleNode and signs `token` in on it; false
// when either failed.
QCoro::Task<bool> joinHub(RumWorld& world, std::string token);
