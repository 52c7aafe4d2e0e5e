#pragma once

#include "engine/Task.h"

#include <QCoroTask>
#include <QString>

// The one way the table sends a hub invocation whose failure the player must hear of: a failed
// invocation (completed with -1: not connected, or the call failed) is written to the log by
// its method name and said in a toast with `failedText`. True when the invocation went out.
engine::Task<bool> sendToHub(QCoro::Task<int> sent, QString method, QString failedText);

// The toast of a move that did not reach the server.
inline const QString UNSTABLE_NETWORK = QStringLiteral("Unstable network ...");
