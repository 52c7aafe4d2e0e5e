#pragma once

#include <QCoroTask>
#include <QString>
#include <string>

// Signs a player up (or in) with a PIN through the sandbox's REST API and returns the access
// token for the hub's "login". Throws std::runtime_error naming the step that failed.
QCoro::Task<std::string> signInWithPin(QString origin, std::string mobileNo, std::string pinCode);
